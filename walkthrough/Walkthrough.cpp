/*
 * Walks a board from its present position to the end, recording for each round the moves and what
 * closes the other places. WalkThrough runs the techniques, collects the moves they fixed,
 * explains them and only then places them, because the explanations must read the position before
 * the step. All of this works on the one board passed in, so the order of the calls matters. The
 * loop stops when the board is full, the driver makes no progress or nothing gets placed.
 */
#include "walkthrough/Walkthrough.h"

#include <map>
#include <tuple>

#include "analysis/TechniqueDriver.h"
#include "model/BoardText.h"
#include "model/DigitBits.h"
#include "solve/SolutionCounter.h"
#include "walkthrough/BlockStory.h"
#include "walkthrough/MoveReasons.h"

namespace kz {
namespace {

// The explanations of one step's blocks, each worked out once: a block can
// close places for more than one move.
class StepExplanations {
  public:
    StepExplanations(const Board& board, bool highSensitivity)
        : board_(board), highSensitivity_(highSensitivity) {}

    // The rank is not part of the key, so a story is told with the rank of the first place that
    // asks for it. The returned reference stays valid while later stories are added, since
    // std::map does not move its elements.
    const BlockStory& StoryOf(const ClosedPlace& p) {
        const auto key = std::make_tuple(p.x, p.y, p.digit);
        auto it = known_.find(key);
        if (it == known_.end()) {
            it = known_.emplace(key, TellBlock(board_, p.x, p.y, p.digit, p.rank, highSensitivity_))
                     .first;
        }
        return it->second;
    }

  private:
    const Board& board_;
    bool highSensitivity_;
    std::map<std::tuple<int, int, int>, BlockStory> known_;
};

// The moves of the driver's list that placing them fills: the first for each
// cell.
std::vector<WalkMove> PlacedMoves(const Board& t) {
    std::vector<WalkMove> moves;
    Grid<bool> taken{};
    // The driver's list counts from 1 up to and including FixedMoveCount. If entries 1 and 4 name
    // the same empty cell, entry 4 is dropped, even with another digit.
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int x = t.FixedMoveX[i], y = t.FixedMoveY[i];
        if (taken[x][y] || t.CellValue[x][y] != 0) continue;
        taken[x][y] = true;
        moves.push_back({x, y, t.FixedMoveValue[i], t.FixedMoveKind[i], {}, {}});
    }
    return moves;
}

void ExplainMoves(const Board& t, const OpenDigits& open, bool highSensitivity,
                  std::vector<WalkMove>& moves) {
    StepExplanations explanations(t, highSensitivity);
    for (WalkMove& m : moves) {
        m.why = ReasonFor(open, m.x, m.y, m.digit);
        m.blocks = ClosedPlaces(t, m.why, m.x, m.y, m.digit);
        for (ClosedPlace& p : m.blocks) {
            const BlockStory& story = explanations.StoryOf(p);
            p.items = story.items;
            p.reasons = story.reasons;
            p.trial = story.trial;
        }
    }
}

std::string DigitsString(const CellDigits& cells) {
    std::string text;
    for (const std::uint8_t d : cells) text += static_cast<char>('0' + d);
    return text;
}

// The solution stays empty unless the count is exactly 1.
RoadEnd RoadEndOf(const Board& t) {
    const SolutionCount count = CountSolutions(ReadCellDigits(t));
    RoadEnd end{BoardString(t), count.count, ""};
    if (count.count == 1) end.solution = DigitsString(count.solutions[0]);
    return end;
}

}  // namespace

Walkthrough WalkThrough(Board& t, bool highSensitivity) {
    const TechniqueOptions options{.blockMode = BlockMode::Technique,
                                   .answerMode = AnswerMode::None,
                                   .highSensitivity = highSensitivity};
    Walkthrough walk;
    // Every step fills at least one cell or ends the walk.
    while (!BoardFull(t.CellValue)) {
        WalkStep step;
        step.board = BoardString(t);
        RunTechniques(t, options);
        step.rank = t.WazaRank;
        step.open = OpenDigitsOf(t);
        step.moves = PlacedMoves(t);
        ExplainMoves(t, step.open, highSensitivity, step.moves);
        walk.steps.push_back(std::move(step));
        // A stuck round is already recorded as the last step. The `||` then skips
        // PlaceDeterminedMoves, so `end` and `solved` hold the same position.
        if (t.WazaRank == RankNoProgress) walk.end = RoadEndOf(t);
        if (t.WazaRank == RankNoProgress || PlaceDeterminedMoves(t) == 0) break;
    }
    walk.solved = BoardString(t);
    walk.maxRank = t.MaxWazaRank;
    return walk;
}

}  // namespace kz
