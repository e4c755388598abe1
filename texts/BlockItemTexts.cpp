/*
 * Turns the explanation items behind one block into display lines. ExplainBlockInWords picks the
 * technique or the trial explainer by rank and hands each item, with its wording, to the caller's
 * events as it is found; BlockItemTexts runs it with an event that only collects the wordings.
 */
#include "texts/BlockItemTexts.h"

#include "texts/ExplanationTexts.h"

namespace kz {

void ExplainBlockInWords(const Board& board, int x, int y, int d, int rank, bool highSensitivity,
                         const BlockItemEvents& events) {
    // Ranks 2 to 5 are explained as techniques, 6 and 7 as trials. For other ranks no event is
    // called, and BlockItemTexts returns an empty list.
    if (rank > 1 && rank <= 5) {
        ExplainTechniqueBlock(
            board, {{x, y}, d}, [&](const ExplanationItem& item, const Board& working) {
                events.found(item, {item.code, TechniqueExplanationLines(item)}, working);
                return true;
            });
    } else if (rank == 6 || rank == 7) {
        ExplainTrialBlock(board, {{x, y}, d}, rank, highSensitivity, events.replayed,
                          [&](const ExplanationItem& item, const Board& working) {
                              events.found(item, {item.code, TrialExplanationLines(item)}, working);
                              return true;
                          });
    }
}

std::vector<WordedItem> BlockItemTexts(const Board& board, int x, int y, int d, int rank,
                                       bool highSensitivity) {
    std::vector<WordedItem> items;
    // Only found is set here; replayed goes to the trial explainer with its default value.
    BlockItemEvents events;
    events.found = [&](const ExplanationItem&, const WordedItem& worded, const Board&) {
        items.push_back(worded);
    };
    ExplainBlockInWords(board, x, y, d, rank, highSensitivity, events);
    return items;
}

}  // namespace kz
