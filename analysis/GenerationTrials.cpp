#include "analysis/GenerationTrials.h"

#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/QuickContradictions.h"
#include "analysis/QuietBoard.h"
#include "analysis/Singles.h"
#include "analysis/TrialBoard.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

constexpr int LastLevel = 3;
constexpr int EngineRank = 4;

// The blocks found so far (W), their open digits and what those tell about
// the board's quiet; every trial starts here.
struct TrialStart {
    DigitMap<std::int32_t> blocks{};
    OpenDigits open{};
    QuietBoard quiet{{}, {}};
};

// Plays the trial's singles once onto the board and tests it. A single
// meeting a cell that another filled with a different digit is a clash. The
// cells of all singles are emptied again afterwards.
bool PlayedSinglesContradict(Board& t, OpenDigits& open, const Singles& singles) {
    bool clash = false;
    for (int i = 0; i < singles.count; ++i) {
        const Single& s = singles.items[static_cast<std::size_t>(i)];
        std::int32_t& cell = t.CellValue[s.x][s.y];
        if (cell == 0) {
            cell = s.digit;
            MarkPlacementOpen(open, s.x, s.y, s.digit);
        } else if (cell != s.digit) {
            clash = true;
        }
    }
    const bool contradicts = clash || BoardContradicts(t.CellValue, open);
    for (int i = 0; i < singles.count; ++i) {
        const Single& s = singles.items[static_cast<std::size_t>(i)];
        t.CellValue[s.x][s.y] = 0;
    }
    return contradicts;
}

// Whether the trial of d at (x, y) contradicts itself at `level`. The map
// stays as the start left it: the tests read the open digits. A level-3 trial
// that makes no single is not tested. On a quiet start the quiet board
// answers: the first two levels from where the digits are open, level 3 from
// the singles it names (unless the trial leaves a gap; then the trial board
// names them). Unless two singles clash in one cell, the order they are
// played in changes nothing.
bool TrialFails(Board& t, const TrialStart& start, int level, int x, int y, int d) {
    Singles singles;
    const bool quiet = start.quiet.Quiet();
    if (quiet && level < LastLevel) return start.quiet.TrialContradicts(x, y, d);
    if (quiet) {
        if (const auto played = start.quiet.TrialPlayContradicts(x, y, d)) return *played;
    }
    t.CellValue[x][y] = d;
    OpenDigits open = start.open;
    MarkPlacementOpen(open, x, y, d);
    bool contradicts = false;
    if (level < LastLevel) {
        contradicts = TrialContradicts(t.CellValue, open);
    } else {
        FindSingles(open, singles);
        contradicts = singles.count > 0 && (quiet ? start.quiet.PlayContradicts(x, y, d, singles)
                                                  : PlayedSinglesContradict(t, open, singles));
    }
    t.CellValue[x][y] = 0;
    return contradicts;
}

// One sweep over every open candidate at `level`; returns whether it ruled
// anything out. A ruled-out candidate joins the start blocks at once, and the
// map holds the start blocks at the end.
bool RunLevel(Board& t, TrialStart& start, int level, int offset) {
    t.WazaRank = EngineRank;
    bool changed = false;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] != 0) continue;
            // The open digits are the candidates without a block; a recorded
            // entry is a block too.
            for (unsigned digits = start.open[x][y]; digits != 0; digits &= digits - 1) {
                const int d = LowestDigit(digits);
                if (TrialFails(t, start, level, x, y, d)) {
                    t.WazaBlockMap[d][x][y] = level + offset;
                    start.blocks[d][x][y] = level + offset;
                    start.open[x][y] &= ~DigitBit(d);
                    start.quiet.RuleOut(x, y, d);
                    changed = true;
                }
            }
        }
    }
    t.BaseBlockMap = start.blocks;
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
    start.quiet = QuietBoard(t.CellValue, start.open);
    t.WazaBlockMap = {};
    for (int level = 1; level <= lastLevel;) {
        const bool changed = RunLevel(t, start, level, offset);
        if (changed) {
            FindDeterminedMoves(t);
            if (MovesFound(t)) break;
        }
        level = NextLevel(level, changed);
    }
    // Whether or not a level stopped on them, the list ends with the board's moves.
    FindDeterminedMoves(t);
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
