#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/ExplanationFeed.h"
#include "analysis/ExplanationScans.h"
#include "analysis/ReasonCodes.h"
#include "analysis/TechniqueDriver.h"

namespace kz {
namespace {

// Colour marks of the replay.
constexpr int TriedCellMark = 1;
constexpr int FirstPassMark = 2;
constexpr int SecondPassMark = 3;

void Place(Board& t, int x, int y, int d, int mark) {
    t.CellValue[x][y] = d;
    t.CheckMark[x][y] = mark;
    MarkPlacement(t, x, y, d);
}

// The technique entries of the ranks below r join the trial board's blocks,
// in empty cells only when `emptyOnly`.
void AddLowerTechniqueBlocks(Board& t, int r, bool emptyOnly) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (emptyOnly && t.CellValue[x][y] != 0) continue;
            for (int d = 1; d <= 9; ++d) {
                const int v = t.WazaBlockMap[d][x][y];
                if (v >= 2 && v < r) t.BaseBlockMap[d][x][y] = v;
            }
        }
    }
}

// The box-line blocks are kept as technique entries of value 2, so that every
// rebuild of the trial board gets them back.
void KeepBoxLineBlocks(Board& t) {
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (t.BaseBlockMap[d][x][y] == 2) t.WazaBlockMap[d][x][y] = 2;
            }
        }
    }
}

// First pass: the first move for a cell wins.
void PlayFirstPass(Board& t) {
    FindDeterminedMoves(t);
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int x = t.FixedMoveX[i], y = t.FixedMoveY[i];
        if (t.CellValue[x][y] == 0) Place(t, x, y, t.FixedMoveValue[i], FirstPassMark);
    }
}

// Second pass, as the deep trial plays it: the last move for a cell wins.
void PlaySecondPass(Board& t, int r) {
    ComputeBaseBlocks(t);
    AddLowerTechniqueBlocks(t, r, false);
    FindDeterminedMoves(t);
    Grid<std::int32_t> digits{};
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int x = t.FixedMoveX[i], y = t.FixedMoveY[i];
        if (t.CellValue[x][y] == 0) digits[x][y] = t.FixedMoveValue[i];
    }
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (digits[x][y] != 0) Place(t, x, y, digits[x][y], SecondPassMark);
        }
    }
}

// Puts the trial digit into its cell and plays the passes of determined moves
// the deep trial of rank r played, leaving the blocks of the resulting board.
void ReplayTrial(Board& t, CellDigit trial, int r, bool highSensitivity) {
    Place(t, trial.cell.x, trial.cell.y, trial.digit, TriedCellMark);
    KeepBoxLineBlocks(t);
    AddLowerTechniqueBlocks(t, r, false);
    PlayFirstPass(t);
    if (r == 7) PlaySecondPass(t, r);
    ComputeBaseBlocks(t);
    AddLowerTechniqueBlocks(t, r, true);
    if (highSensitivity) {
        ApplyPointing(t);
        ApplyClaiming(t, 2);
    }
}

// Columns, rows, then boxes (column band outer) where a digit has no place.
void OfferUnitsWithoutPlace(const Board& t, ItemFeed& feed) {
    for (int digit = 1; digit <= 9; ++digit) {
        for (int x = 1; x <= 9; ++x) {
            if (NoPlaceInUnit(t, ColumnUnit(x), digit))
                feed.Offer(NoPlaceItem(ReasonColumnNoPlace, x, digit));
        }
        for (int y = 1; y <= 9; ++y) {
            if (NoPlaceInUnit(t, RowUnit(y), digit))
                feed.Offer(NoPlaceItem(ReasonRowNoPlace, y, digit));
        }
        for (int bx = 0; bx <= 2; ++bx) {
            for (int by = 0; by <= 2; ++by) {
                const int box = BoxOfBands(bx, by);
                if (NoPlaceInUnit(t, BoxUnit(box), digit))
                    feed.Offer(NoPlaceItem(ReasonBoxNoPlace, box, digit));
            }
        }
    }
}

}  // namespace

void ExplainTrialBlock(const Board& board, CellDigit block, int rank, bool highSensitivity,
                       const ShowTrialBoard& showBoard, const ShowExplanationItem& show) {
    const auto [x, y] = block.cell;
    const int r = board.BaseBlockMap[block.digit][x][y];
    if (board.CellValue[x][y] != 0 || r != rank || (r != 6 && r != 7)) return;
    Board t = board;
    t.CheckMark = {};
    t.WazaBlockMap = {};
    RebuildBelowRank(t, r, highSensitivity);
    ReplayTrial(t, block, r, highSensitivity);
    showBoard(t);
    ItemFeed feed(t, show);
    OfferCellsWithoutCandidate(t, feed);
    OfferUnitsWithoutPlace(t, feed);
    OfferRepeatedDigits(t, feed);
}

}  // namespace kz
