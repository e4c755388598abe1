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

// Codes 31, 32, 33: a digit that neither stands nor is open anywhere in a
// unit; the last one found, or 0.
int NoPlaceCode(const BoardScan& scan) {
    const unsigned columns = Missing(scan.columns), rows = Missing(scan.rows),
                   boxes = Missing(scan.boxes);
    int code = ReasonNone;
    for (int k = 1; k <= 9; ++k) {
        const unsigned bit = DigitBit(k);
        if (columns & bit) code = ReasonColumnNoPlace;
        if (rows & bit) code = ReasonRowNoPlace;
        if (boxes & bit) code = ReasonBoxNoPlace;
    }
    return code;
}

// Codes 21..24 for every pair of singles i < j, in pair order; the last one
// found, or 0, told to `hit` with the pair's indices. `nearTrialOnly`: a digit
// determined twice in a unit only counts in the column, row and box of the
// trial cell.
template <typename Hit>
int MovePairsCode(const Singles& singles, Cell trial, bool nearTrialOnly, Hit hit) {
    const auto [x0, y0] = trial;
    const int trialBox = BoxNumber(x0, y0);
    int code = ReasonNone;
    for (int i = 0; i + 1 < singles.count; ++i) {
        const Single& a = singles.items[static_cast<std::size_t>(i)];
        const bool columnCounts = !nearTrialOnly || a.x == x0;
        const bool rowCounts = !nearTrialOnly || a.y == y0;
        const bool boxCounts = !nearTrialOnly || BoxNumber(a.x, a.y) == trialBox;
        for (int j = i + 1; j < singles.count; ++j) {
            const Single& b = singles.items[static_cast<std::size_t>(j)];
            const bool sameCell = a.x == b.x && a.y == b.y;
            const auto found = [&](int c) {
                code = c;
                hit(i, j);
            };
            if (sameCell && a.digit != b.digit) found(ReasonCellTwice);
            if (a.digit != b.digit) continue;
            if (columnCounts && a.x == b.x && a.y != b.y) found(ReasonColumnTwice);
            if (rowCounts && a.y == b.y && a.x != b.x) found(ReasonRowTwice);
            if (boxCounts && !sameCell && BoxNumber(a.x, a.y) == BoxNumber(b.x, b.y)) {
                found(ReasonBoxTwice);
            }
        }
    }
    return code;
}

// Codes 22, 23, 24 for digits standing twice, unit i = 1..9 column, row, box;
// the last one found, or 0, told to `hit` with the unit's number.
template <typename Hit>
int StandingTwiceCode(const Grid<std::int32_t>& cells, Hit hit) {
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
    int code = ReasonNone;
    for (int i = 1; i <= 9; ++i) {
        if (twiceColumn[i] || twiceRow[i] || twiceBox[i]) hit(i);
        if (twiceColumn[i]) code = ReasonColumnTwice;
        if (twiceRow[i]) code = ReasonRowTwice;
        if (twiceBox[i]) code = ReasonBoxTwice;
    }
    return code;
}

// The checks keep codes only, which is all a trial asks; what the last
// finding names is worked out once, from the code.
constexpr auto NoHit = [](auto...) {};

// A later check's finding replaces an earlier one; a check that finds
// nothing leaves it.
void Note(int& code, int later) {
    if (later != ReasonNone) code = later;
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

// The digit and unit of NoPlaceCode's last finding.
Contradiction NamedNoPlace(int code, const BoardScan& scan) {
    Contradiction found;
    found.code = code;
    const unsigned missing = Missing(scan.columns) | Missing(scan.rows) | Missing(scan.boxes);
    for (int k = 1; k <= 9; ++k) {
        if (missing & DigitBit(k)) found.digit = k;
    }
    const std::array<unsigned, 10>& units = code == ReasonColumnNoPlace ? scan.columns
                                            : code == ReasonRowNoPlace  ? scan.rows
                                                                        : scan.boxes;
    for (int i = 1; i <= 9; ++i) {
        if ((units[i] & DigitBit(found.digit)) == 0) found.unit = i;
    }
    return found;
}

// The pair of MovePairsCode's last finding.
Contradiction NamedMovePair(const Singles& singles, Cell trial, bool nearTrialOnly) {
    int first = 0, second = 0;
    const int code = MovePairsCode(singles, trial, nearTrialOnly, [&](int i, int j) {
        first = i;
        second = j;
    });
    const Single& a = singles.items[static_cast<std::size_t>(first)];
    const Single& b = singles.items[static_cast<std::size_t>(second)];
    if (code == ReasonCellTwice) return CellFinding(code, {a.x, a.y});
    return PairFinding(code, a.digit, {a.x, a.y}, {b.x, b.y});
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

// The unit and cells of StandingTwiceCode's last finding.
Contradiction NamedStandingTwice(const Grid<std::int32_t>& cells) {
    int unit = 0;
    const int code = StandingTwiceCode(cells, [&](int i) { unit = i; });
    const UnitCells along = code == ReasonColumnTwice ? ColumnUnit(unit)
                            : code == ReasonRowTwice  ? RowUnit(unit)
                                                      : BoxUnit(unit);
    return TwiceAlong(code, along, cells);
}

bool IsNoPlace(int code) {
    return code == ReasonColumnNoPlace || code == ReasonRowNoPlace || code == ReasonBoxNoPlace;
}

bool ShowsDefect(const BoardScan& scan) {
    return scan.cellWithoutCandidate || NoPlaceCode(scan) != ReasonNone;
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
    const BoardScan scan = ScanBoard(t.CellValue, open);
    int code = scan.cellWithoutCandidate ? ReasonAllBlocked : ReasonNone;
    Singles singles;
    FindSingles(open, singles);
    ListDeterminedMoves(t, singles);
    const bool nearTrialOnly = t.WazaRank == 3;
    Note(code, MovePairsCode(singles, trial, nearTrialOnly, NoHit));
    Note(code, NoPlaceCode(scan));
    if (code == ReasonNone) return {};
    if (code == ReasonAllBlocked) return StuckCell(t.CellValue, open);
    if (IsNoPlace(code)) return NamedNoPlace(code, scan);
    return NamedMovePair(singles, trial, nearTrialOnly);
}

Contradiction CheckBoardContradiction(const Board& t, const OpenDigits& open) {
    const BoardScan scan = ScanBoard(t.CellValue, open);
    int code = scan.cellWithoutCandidate ? ReasonAllBlocked : ReasonNone;
    int disagreeing = 0;
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        if (t.CellValue[t.FixedMoveX[i]][t.FixedMoveY[i]] != t.FixedMoveValue[i]) {
            code = ReasonCellTwice;
            disagreeing = i;
        }
    }
    Note(code, NoPlaceCode(scan));
    Note(code, StandingTwiceCode(t.CellValue, NoHit));
    if (code == ReasonNone) return {};
    if (code == ReasonAllBlocked) return StuckCell(t.CellValue, open);
    if (code == ReasonCellTwice) {
        return CellFinding(code, {t.FixedMoveX[disagreeing], t.FixedMoveY[disagreeing]});
    }
    if (IsNoPlace(code)) return NamedNoPlace(code, scan);
    return NamedStandingTwice(t.CellValue);
}

Contradiction CheckDeadEnd(const Board& t, const OpenDigits& open) {
    const BoardScan scan = ScanBoard(t.CellValue, open);
    const int code = NoPlaceCode(scan);
    if (code != ReasonNone) return NamedNoPlace(code, scan);
    return scan.cellWithoutCandidate ? StuckCell(t.CellValue, open) : Contradiction{};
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
    return ShowsDefect(cells, open) || StandingTwiceCode(cells, NoHit) != ReasonNone;
}

Contradiction CheckTrialContradiction(Board& t, Cell trial) {
    return CheckTrialContradiction(t, trial, OpenDigitsOf(t));
}

Contradiction CheckBoardContradiction(const Board& t) {
    return CheckBoardContradiction(t, OpenDigitsOf(t));
}

}  // namespace kz
