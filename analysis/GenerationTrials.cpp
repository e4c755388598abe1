#include "analysis/GenerationTrials.h"

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/ReasonCodes.h"
#include "analysis/TrialBoard.h"

namespace kz {
namespace {

constexpr int LastLevel = 3;
constexpr int EngineRank = 4;

// The blocks found so far (W) and their open digits; every trial starts here.
struct TrialStart {
    DigitMap<std::int32_t> blocks{};
    OpenDigits open{};
};

// Plays the trial's determined moves once onto the board and tests it. A move
// meeting a cell that another move filled with a different digit is a clash.
// The cells of all moves are emptied again afterwards.
void TestPlayedMoves(Board& t, OpenDigits& open) {
    FindDeterminedMoves(t);
    if (!MovesFound(t)) return;
    bool clash = false;
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int x = t.FixedMoveX[i], y = t.FixedMoveY[i], d = t.FixedMoveValue[i];
        if (t.CellValue[x][y] == 0) {
            t.CellValue[x][y] = d;
            MarkPlacement(t, x, y, d);
            MarkPlacementOpen(open, x, y, d);
        } else if (t.CellValue[x][y] != d) {
            clash = true;
        }
    }
    CheckBoardContradiction(t, open);
    if (clash) t.ReasonCode = ReasonMoveClash;
    for (int i = 1; i <= t.FixedMoveCount; ++i) t.CellValue[t.FixedMoveX[i]][t.FixedMoveY[i]] = 0;
}

// Whether the trial of d at (x, y) contradicts itself at `level`.
bool TrialContradicts(Board& t, const TrialStart& start, int level, int x, int y, int d) {
    t.CellValue[x][y] = d;
    MarkPlacement(t, x, y, d);
    OpenDigits open = start.open;
    MarkPlacementOpen(open, x, y, d);
    t.ReasonCode = ReasonNone;
    if (level < LastLevel) {
        CheckTrialContradiction(t, x, y, open);
    } else {
        TestPlayedMoves(t, open);
    }
    t.CellValue[x][y] = 0;
    return t.ReasonCode >= 1;
}

// One sweep over every open candidate at `level`; returns whether it ruled
// anything out. A ruled-out candidate joins the start blocks at once.
bool RunLevel(Board& t, TrialStart& start, int level, int offset) {
    t.WazaRank = EngineRank;
    bool changed = false;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] != 0) continue;
            for (int d = 1; d <= 9; ++d) {
                if (start.blocks[d][x][y] != 0 || t.WazaBlockMap[d][x][y] != 0) continue;
                if (TrialContradicts(t, start, level, x, y, d)) {
                    t.WazaBlockMap[d][x][y] = level + offset;
                    start.blocks[d][x][y] = level + offset;
                    start.open[x][y] &= ~DigitBit(d);
                    changed = true;
                }
                t.BaseBlockMap = start.blocks;
            }
        }
    }
    return changed;
}

// The level after `level`: level 2 follows level 1 only when level 1 ruled
// something out; level 3 follows otherwise.
int NextLevel(int level, bool changed) {
    return level == 1 && changed ? 2 : level + 1;
}

void RunLevels(Board& t, int lastLevel, int offset) {
    ApplyPointing(t);
    TrialStart start;
    start.blocks = t.BaseBlockMap;
    start.open = OpenDigitsOf(t);
    t.WazaBlockMap = {};
    for (int level = 1; level <= lastLevel;) {
        const bool changed = RunLevel(t, start, level, offset);
        if (changed) {
            FindDeterminedMoves(t);
            if (MovesFound(t)) break;
        }
        level = NextLevel(level, changed);
    }
    t.WazaRank = 1;
}

}  // namespace

void EliminationTrial(Board& t) {
    RunLevels(t, LastLevel, 1);
}

void GenerationTrial(Board& t, int n) {
    if (n >= 2) RunLevels(t, n, 2);
    t.WazaRank = 1;
}

}  // namespace kz
