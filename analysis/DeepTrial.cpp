#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/TrialBoard.h"
#include "analysis/Trials.h"
#include "model/Cell.h"

namespace kz {
namespace {

// The blocks every trial starts from, with their open digits.
struct DeepTrialStart {
    DigitMap<std::int32_t> blocks{};
    OpenDigits open{};
};

// Plays d at (x, y) on the trial board: its blocks live in the board, its
// open digits in `open`.
void Place(Board& t, OpenDigits& open, int x, int y, int d) {
    MarkPlacement(t, x, y, d);
    MarkPlacementOpen(open, x, y, d);
}

// First pass: each move goes into its cell if the cell is still empty, so the
// first move for a cell wins.
void PlayFirstPass(Board& t, OpenDigits& open) {
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int x = t.FixedMoveX[i], y = t.FixedMoveY[i];
        if (t.CellValue[x][y] != 0) continue;
        t.CellValue[x][y] = t.FixedMoveValue[i];
        Place(t, open, x, y, t.FixedMoveValue[i]);
    }
}

// Second pass: every move is written, a later one overwriting an earlier one
// for the same cell; only the digit left standing blocks.
void PlaySecondPass(Board& t, OpenDigits& open) {
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        t.CellValue[t.FixedMoveX[i]][t.FixedMoveY[i]] = t.FixedMoveValue[i];
    }
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int x = t.FixedMoveX[i], y = t.FixedMoveY[i];
        Place(t, open, x, y, t.CellValue[x][y]);
    }
}

// Records the box-line blocks of `saved` as rank-2 technique entries, then
// adds every technique entry of a rank below the current one to the trial
// start map.
void AddTechniqueBlocks(Board& t, const DigitMap<std::int32_t>& saved, DeepTrialStart& start) {
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (saved[d][x][y] == 2) t.WazaBlockMap[d][x][y] = 2;
                const int technique = t.WazaBlockMap[d][x][y];
                if (technique >= 2 && technique < t.WazaRank) start.blocks[d][x][y] = technique;
            }
        }
    }
    start.open = OpenDigitsOf(start.blocks, t.CellValue);
}

// Plays the trial of d at (x, y) from `start`, its passes and (with the high
// sensitivity) pointing and claiming, and returns whether the resulting board
// contradicts itself.
bool PlayedTrialContradicts(Board& t, const DeepTrialStart& start, int r, bool highSensitivity,
                            CellDigit trial) {
    const auto [x, y] = trial.cell;
    const int d = trial.digit;
    t.CellValue[x][y] = d;
    t.BaseBlockMap = start.blocks;
    OpenDigits open = start.open;
    Place(t, open, x, y, d);
    FindDeterminedMoves(t, open);
    bool found = MovesFound(t);
    if (found) {
        PlayFirstPass(t, open);
        if (r == 7) {
            FindDeterminedMoves(t, open);
            found = MovesFound(t);
            if (found) PlaySecondPass(t, open);
        }
    }
    int changed = 0;
    if (highSensitivity) {
        ApplyPointing(t);
        changed = ApplyClaiming(t, 3);
        open = OpenDigitsOf(t);
    }
    return (found || changed == 1) && CheckBoardContradiction(t, open).Found();
}

}  // namespace

// A trial rebuilds its blocks as the basic blocks of the trial board plus the
// technique entries of the lower ranks. The basic blocks of the board with
// the played digits equal those of the board plus MarkPlacement for each
// played digit, and a technique entry in a filled cell changes nothing (the
// cell is fully blocked), so each trial starts from one prepared map. The
// box-line blocks go into WazaBlockMap as the first trial begins (not at all
// when nothing is tried); trials only ever add entries of the current rank,
// so the prepared map stays valid. When the first pass finds no move the
// board is unchanged and a second pass would find none either.
void DeepTrial(Board& t, int r, bool highSensitivity) {
    const DigitMap<std::int32_t> savedBlocks = t.BaseBlockMap;
    const Grid<std::int32_t> savedCells = t.CellValue;
    ComputeBaseBlocks(t);
    DeepTrialStart start;
    start.blocks = t.BaseBlockMap;
    bool techniqueBlocksAdded = false;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (savedCells[x][y] != 0) continue;
            for (int d = 1; d <= 9; ++d) {
                if (savedBlocks[d][x][y] != 0 || t.WazaBlockMap[d][x][y] != 0) continue;
                if (!techniqueBlocksAdded) {
                    AddTechniqueBlocks(t, savedBlocks, start);
                    techniqueBlocksAdded = true;
                }
                if (PlayedTrialContradicts(t, start, r, highSensitivity, {{x, y}, d})) {
                    t.WazaBlockMap[d][x][y] = t.WazaRank;
                }
                t.CellValue = savedCells;
            }
        }
    }
    t.BaseBlockMap = savedBlocks;
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (t.WazaBlockMap[d][x][y] != 0) t.BaseBlockMap[d][x][y] = t.WazaBlockMap[d][x][y];
            }
        }
    }
}

}  // namespace kz
