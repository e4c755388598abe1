#include "analysis/Contradictions.h"

#include <array>

#include "analysis/Blocks.h"
#include "analysis/BoardScan.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/QuickContradictions.h"
#include "analysis/ReasonCodes.h"
#include "analysis/Singles.h"
#include "analysis/TrialBoard.h"
#include "analysis/Units.h"

namespace kz {
namespace {

// The digits missing from at least one of the units.
unsigned Missing(const std::array<unsigned, 10>& units) {
    unsigned missing = 0;
    for (int i = 1; i <= 9; ++i) missing |= ~units[i] & AllDigits;
    return missing;
}

Contradiction CellFinding(int code, Cell cell) {
    Contradiction found;
    found.code = code;
    found.cells[0] = cell;
    found.cellCount = 1;
    return found;
}

Contradiction PairFinding(int code, int digit, Cell a, Cell b) {
    Contradiction found;
    found.code = code;
    found.digit = digit;
    found.cells = {a, b};
    found.cellCount = 2;
    return found;
}

// The last empty cell without candidates, column by column.
Contradiction StuckCell(const Grid<std::int32_t>& cells, const OpenDigits& open) {
    Cell stuck;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (cells[x][y] == 0 && open[x][y] == 0) stuck = {x, y};
        }
    }
    return CellFinding(ReasonAllBlocked, stuck);
}

// Codes 31, 32, 33: a digit that neither stands nor is open anywhere in a
// unit; the last one found (by digit, then columns, rows, boxes, then unit
// number), or none.
Contradiction NoPlace(const BoardScan& scan) {
    const unsigned columns = Missing(scan.columns), rows = Missing(scan.rows),
                   boxes = Missing(scan.boxes);
    Contradiction found;
    for (int k = 1; k <= 9; ++k) {
        const unsigned bit = DigitBit(k);
        if (columns & bit) found.code = ReasonColumnNoPlace;
        if (rows & bit) found.code = ReasonRowNoPlace;
        if (boxes & bit) found.code = ReasonBoxNoPlace;
        if ((columns | rows | boxes) & bit) found.digit = k;
    }
    if (!found.Found()) return found;
    const std::array<unsigned, 10>& units = found.code == ReasonColumnNoPlace ? scan.columns
                                            : found.code == ReasonRowNoPlace  ? scan.rows
                                                                              : scan.boxes;
    for (int i = 1; i <= 9; ++i) {
        if ((units[i] & DigitBit(found.digit)) == 0) found.unit = i;
    }
    return found;
}

// Codes 21..24 for every pair of singles i < j, in pair order; the last one
// found, or none. `nearTrialOnly`: a digit determined twice in a unit only
// counts in the column, row and box of the trial cell.
Contradiction MovePairs(const Singles& singles, Cell trial, bool nearTrialOnly) {
    const int trialBox = BoxNumber(trial.x, trial.y);
    Contradiction found;
    for (int i = 0; i + 1 < singles.count; ++i) {
        const Single& a = singles.items[static_cast<std::size_t>(i)];
        const Cell cellA{a.x, a.y};
        const bool columnCounts = !nearTrialOnly || a.x == trial.x;
        const bool rowCounts = !nearTrialOnly || a.y == trial.y;
        const bool boxCounts = !nearTrialOnly || BoxNumber(a.x, a.y) == trialBox;
        for (int j = i + 1; j < singles.count; ++j) {
            const Single& b = singles.items[static_cast<std::size_t>(j)];
            const Cell cellB{b.x, b.y};
            const bool sameCell = cellA == cellB;
            if (sameCell && a.digit != b.digit) found = CellFinding(ReasonCellTwice, cellA);
            if (a.digit != b.digit) continue;
            const auto twice = [&](int code) { found = PairFinding(code, a.digit, cellA, cellB); };
            if (columnCounts && a.x == b.x && a.y != b.y) twice(ReasonColumnTwice);
            if (rowCounts && a.y == b.y && a.x != b.x) twice(ReasonRowTwice);
            if (boxCounts && !sameCell && BoxNumber(a.x, a.y) == BoxNumber(b.x, b.y)) {
                twice(ReasonBoxTwice);
            }
        }
    }
    return found;
}

// The first digit standing twice along the unit, with its first two cells.
Contradiction TwiceAlong(int code, const UnitCells& unit, const Grid<std::int32_t>& cells) {
    std::array<int, 10> firstAt{};
    for (int k = 1; k <= 9; ++k) {
        const Cell cell{unit.xs[k], unit.ys[k]};
        const int v = cells[cell.x][cell.y];
        if (v < 1 || v > 9) continue;
        if (firstAt[v] != 0) {
            const int f = firstAt[v];
            return PairFinding(code, v, {unit.xs[f], unit.ys[f]}, cell);
        }
        firstAt[v] = k;
    }
    return {};
}

// Codes 22, 23, 24 for digits standing twice, unit i = 1..9 column, row, box;
// the last unit found, or none.
Contradiction StandingTwice(const Grid<std::int32_t>& cells) {
    std::array<unsigned, 10> seenColumn{}, seenRow{}, seenBox{};
    std::array<bool, 10> twiceColumn{}, twiceRow{}, twiceBox{};
    auto see = [](unsigned& seen, bool& twice, unsigned bit) {
        twice = twice || (seen & bit) != 0;
        seen |= bit;
    };
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const int v = cells[x][y];
            if (v < 1 || v > 9) continue;
            const unsigned bit = DigitBit(v);
            const int b = BoxNumber(x, y);
            see(seenColumn[x], twiceColumn[x], bit);
            see(seenRow[y], twiceRow[y], bit);
            see(seenBox[b], twiceBox[b], bit);
        }
    }
    int code = ReasonNone, unit = 0;
    for (int i = 1; i <= 9; ++i) {
        if (twiceColumn[i] || twiceRow[i] || twiceBox[i]) unit = i;
        if (twiceColumn[i]) code = ReasonColumnTwice;
        if (twiceRow[i]) code = ReasonRowTwice;
        if (twiceBox[i]) code = ReasonBoxTwice;
    }
    if (code == ReasonNone) return {};
    const UnitCells along = code == ReasonColumnTwice ? ColumnUnit(unit)
                            : code == ReasonRowTwice  ? RowUnit(unit)
                                                      : BoxUnit(unit);
    return TwiceAlong(code, along, cells);
}

// A later check's finding replaces an earlier one; a check that finds
// nothing leaves it.
void Note(Contradiction& found, const Contradiction& later) {
    if (later.Found()) found = later;
}

bool ShowsDefect(const BoardScan& scan) {
    return scan.cellWithoutCandidate || NoPlace(scan).Found();
}

}  // namespace

// Cell by cell, so that each mask is built in a register and stored once.
OpenDigits OpenDigitsOf(const DigitMap<std::int32_t>& blocks, const Grid<std::int32_t>& cells) {
    OpenDigits open{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            unsigned digits = 0;
            for (int d = 1; d <= 9; ++d) digits |= blocks[d][x][y] == 0 ? DigitBit(d) : 0u;
            open[x][y] = cells[x][y] != 0 ? 0u : digits;
        }
    }
    return open;
}

// The column first, on its own, so that the compiler can clear it several
// cells at once; the box then only in its other two columns.
void MarkPlacementOpen(OpenDigits& open, int x, int y, int d) {
    const unsigned keep = ~DigitBit(d);
    std::array<unsigned, 10>& column = open[x];
    for (int i = 1; i <= 9; ++i) column[i] &= keep;
    for (int i = 1; i <= 9; ++i) open[i][y] &= keep;
    const int x0 = 3 * ((x - 1) / 3), y0 = 3 * ((y - 1) / 3);
    for (int i = x0 + 1; i <= x0 + 3; ++i) {
        if (i == x) continue;
        for (int j = y0 + 1; j <= y0 + 3; ++j) open[i][j] &= keep;
    }
    column[y] = 0;
}

Contradiction CheckTrialContradiction(Board& t, Cell trial, const OpenDigits& open) {
    Contradiction found;
    const BoardScan scan = ScanBoard(t.CellValue, open);
    if (scan.cellWithoutCandidate) found = StuckCell(t.CellValue, open);
    Singles singles;
    FindSingles(open, singles);
    ListDeterminedMoves(t, singles);
    Note(found, MovePairs(singles, trial, t.WazaRank == 3));
    Note(found, NoPlace(scan));
    return found;
}

Contradiction CheckBoardContradiction(const Board& t, const OpenDigits& open) {
    Contradiction found;
    const BoardScan scan = ScanBoard(t.CellValue, open);
    if (scan.cellWithoutCandidate) found = StuckCell(t.CellValue, open);
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const Cell moved{t.FixedMoveX[i], t.FixedMoveY[i]};
        if (t.CellValue[moved.x][moved.y] != t.FixedMoveValue[i]) {
            found = CellFinding(ReasonCellTwice, moved);
        }
    }
    Note(found, NoPlace(scan));
    Note(found, StandingTwice(t.CellValue));
    return found;
}

Contradiction CheckDeadEnd(const Board& t, const OpenDigits& open) {
    Contradiction found;
    const BoardScan scan = ScanBoard(t.CellValue, open);
    if (scan.cellWithoutCandidate) found = StuckCell(t.CellValue, open);
    Note(found, NoPlace(scan));
    return found;
}

bool TrialContradicts(const Grid<std::int32_t>& cells, const OpenDigits& open) {
    if (ShowsDefect(ScanBoard(cells, open))) return true;
    Singles singles;
    FindSingles(open, singles);
    return SinglesClash(singles);
}

// One pass instead of every pair: a cell keeps the digits named for it, a
// digit the units of the cells named for it.
bool SinglesClash(const Singles& singles) {
    std::array<std::uint16_t, 81> named{};
    std::array<std::uint32_t, 10> unitsOf{};
    for (int i = 0; i < singles.count; ++i) {
        const Single& s = singles.items[static_cast<std::size_t>(i)];
        std::uint16_t& digits = named[static_cast<std::size_t>(9 * (s.x - 1) + s.y - 1)];
        const auto bit = static_cast<std::uint16_t>(DigitBit(s.digit));
        if (digits == bit) continue;
        if (digits != 0) return true;
        digits = bit;
        const std::uint32_t units =
            1u << (s.x - 1) | 1u << (s.y + 8) | 1u << (BoxNumber(s.x, s.y) + 17);
        if ((unitsOf[s.digit] & units) != 0) return true;
        unitsOf[s.digit] |= units;
    }
    return false;
}

bool ShowsDefect(const Grid<std::int32_t>& cells, const OpenDigits& open) {
    return ShowsDefect(ScanBoard(cells, open));
}

bool BoardContradicts(const Grid<std::int32_t>& cells, const OpenDigits& open) {
    return ShowsDefect(cells, open) || StandingTwice(cells).Found();
}

Contradiction CheckTrialContradiction(Board& t, Cell trial) {
    return CheckTrialContradiction(t, trial, OpenDigitsOf(t));
}

Contradiction CheckBoardContradiction(const Board& t) {
    return CheckBoardContradiction(t, OpenDigitsOf(t));
}

}  // namespace kz
