#include "texts/BlockItemTexts.h"

#include "analysis/BlockExplanation.h"
#include "texts/ExplanationTexts.h"

namespace kz {

std::vector<WordedItem> BlockItemTexts(const Board& board, int x, int y, int d, int rank,
                                       bool highSensitivity) {
    std::vector<WordedItem> items;
    if (rank > 1 && rank <= 5) {
        ExplainTechniqueBlock(board, {{x, y}, d}, [&](const ExplanationItem& item, const Board&) {
            items.push_back({item.code, TechniqueExplanationLines(item)});
            return true;
        });
    } else if (rank == 6 || rank == 7) {
        ExplainTrialBlock(
            board, {{x, y}, d}, rank, highSensitivity, [](const Board&) {},
            [&](const ExplanationItem& item, const Board&) {
                items.push_back({item.code, TrialExplanationLines(item)});
                return true;
            });
    }
    return items;
}

}  // namespace kz
