#include "analysis/Blocks.h"
#include "analysis/TrialBoard.h"
#include "analysis/Trials.h"

namespace kz {
namespace {

// The technique ranks whose blocks a trial at `rank` keeps: none at rank 3
// (and never the rank's own), rank 3 at rank 4, ranks 3 and 4 at rank 5.
bool KeptOnTrialBoard(int value, int rank) {
    return (rank == 4 && value == 3) || (rank == 5 && (value == 3 || value == 4));
}

// The blocks every trial starts from: the basic blocks of the board, the
// box-line blocks of `saved` and the kept technique blocks.
void PrepareTrialStart(Board& t, const DigitMap<std::int32_t>& saved) {
    ComputeBaseBlocks(t);
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (saved[d][x][y] == 2) t.BaseBlockMap[d][x][y] = 2;
                const int technique = t.WazaBlockMap[d][x][y];
                if (KeptOnTrialBoard(technique, t.WazaRank)) t.BaseBlockMap[d][x][y] = technique;
            }
        }
    }
}

}  // namespace

// The basic blocks of the board plus the trial digit's own blocks are exactly
// the basic blocks of the board with the digit, so each trial starts from the
// open digits of one prepared map and adds MarkPlacementOpen instead of
// rebuilding. The test reads only the open digits and the cells, never the
// map itself, so the map is not replayed per trial, only restored afterwards.
void TrialPlacement(Board& t) {
    const DigitMap<std::int32_t> saved = t.BaseBlockMap;
    PrepareTrialStart(t, saved);
    const OpenDigits openAtStart = OpenDigitsOf(t);
    OpenDigits open;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] != 0) continue;
            for (int d = 1; d <= 9; ++d) {
                if (saved[d][x][y] != 0 || t.WazaBlockMap[d][x][y] != 0) continue;
                t.CellValue[x][y] = d;
                open = openAtStart;
                MarkPlacementOpen(open, x, y, d);
                if (CheckTrialContradiction(t, {x, y}, open).Found()) {
                    t.WazaBlockMap[d][x][y] = t.WazaRank;
                }
                t.CellValue[x][y] = 0;
            }
        }
    }
    t.BaseBlockMap = saved;
}

}  // namespace kz
