#include "analysis/QuietBoard.h"

#include <utility>

#include "analysis/QuickContradictions.h"
#include "model/Bands.h"
#include "model/Cell.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

constexpr int ColumnUnitIndex(int x) {
    return x - 1;
}
constexpr int RowUnitIndex(int y) {
    return 8 + y;
}
constexpr int BoxUnitIndex(int x, int y) {
    return 17 + BoxNumber(x, y);
}
// The position of (x, y) in its box, row by row.
constexpr int BoxPosition(int x, int y) {
    return 3 * ((y - 1) % 3) + (x - 1) % 3 + 1;
}

constexpr std::uint32_t OwnUnits(int x, int y) {
    return 1u << ColumnUnitIndex(x) | 1u << RowUnitIndex(y) | 1u << BoxUnitIndex(x, y);
}

// The cell at `position` of `unit`, worked out.
constexpr std::pair<int, int> CellOf(int unit, int position) {
    if (unit < 9) return {unit + 1, position};
    if (unit < 18) return {position, unit - 8};
    const int box = unit - 17;
    return {3 * ((box - 1) % 3) + (position - 1) % 3 + 1,
            3 * ((box - 1) / 3) + (position - 1) / 3 + 1};
}

// [unit][position]: the cell, packed.
constexpr std::array<std::array<std::uint8_t, 10>, 27> UnitCell = [] {
    std::array<std::array<std::uint8_t, 10>, 27> table{};
    for (int unit = 0; unit < 27; ++unit) {
        for (int position = 1; position <= 9; ++position) {
            const auto [x, y] = CellOf(unit, position);
            table[static_cast<std::size_t>(unit)][static_cast<std::size_t>(position)] =
                static_cast<std::uint8_t>(PackedCell({x, y}));
        }
    }
    return table;
}();

SingleFound FoundIn(int unit) {
    return unit < 9 ? SingleFound::Column : unit < 18 ? SingleFound::Row : SingleFound::Box;
}

bool OneDigit(unsigned mask) {
    return mask != 0 && (mask & (mask - 1)) == 0;
}

// The positions in `unit` of the peers of (x0, y0): a column or row meets the
// cell's row or column in one cell and, beside its box, three more; a box
// beside it shares a row or column of three cells. The cell's own units hold
// nothing but the cell and its peers: all positions.
constexpr unsigned PeerPositions(int unit, int x0, int y0) {
    if (((OwnUnits(x0, y0) >> unit) & 1u) != 0) return AllDigits;
    if (unit < 9) {
        const int x = unit + 1;
        return DigitBit(y0) | (BandOf(x) == BandOf(x0) ? BandBits(BandOf(y0)) : 0u);
    }
    if (unit < 18) {
        const int y = unit - 8;
        return DigitBit(x0) | (BandOf(y) == BandOf(y0) ? BandBits(BandOf(x0)) : 0u);
    }
    const int box = unit - 17;
    const int stack = (box - 1) % 3, band = (box - 1) / 3;
    if (band == BandOf(y0)) return 0x7u << (3 * ((y0 - 1) % 3) + 1);
    if (stack == BandOf(x0)) return 0x49u << ((x0 - 1) % 3 + 1);
    return 0;
}

using PeerTable = std::array<std::array<UnitLanes, 10>, 10>;

// PeerPositions for every cell [x][y] and unit.
constexpr PeerTable Peers = [] {
    PeerTable table{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            for (int unit = 0; unit < 27; ++unit) {
                table[x][y][unit] = static_cast<std::uint16_t>(PeerPositions(unit, x, y));
            }
        }
    }
    return table;
}();

using CellSet = QuietBoard::CellSet;

constexpr void Insert(CellSet& set, int index) {
    if (index < 64) {
        set.low |= std::uint64_t{1} << index;
    } else {
        set.high |= std::uint64_t{1} << (index - 64);
    }
}

// The peers of every cell [index].
constexpr std::array<CellSet, 81> PeerCells = [] {
    std::array<CellSet, 81> table{};
    for (int x0 = 1; x0 <= 9; ++x0) {
        for (int y0 = 1; y0 <= 9; ++y0) {
            for (int x = 1; x <= 9; ++x) {
                for (int y = 1; y <= 9; ++y) {
                    const bool peer = x == x0 || y == y0 || BoxNumber(x, y) == BoxNumber(x0, y0);
                    if (peer && (x != x0 || y != y0))
                        Insert(table[ColumnMajorIndex({x0, y0})], ColumnMajorIndex({x, y}));
                }
            }
        }
    }
    return table;
}();

// The cells of every unit: columns, rows, boxes.
constexpr std::array<CellSet, 27> UnitCellSets = [] {
    std::array<CellSet, 27> table{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            for (const int unit : {ColumnUnitIndex(x), RowUnitIndex(y), BoxUnitIndex(x, y)})
                Insert(table[static_cast<std::size_t>(unit)], ColumnMajorIndex({x, y}));
        }
    }
    return table;
}();

constexpr CellSet operator|(const CellSet& a, const CellSet& b) {
    return {a.low | b.low, a.high | b.high};
}
constexpr CellSet operator&(const CellSet& a, const CellSet& b) {
    return {a.low & b.low, a.high & b.high};
}
// The cells of `a` outside `b`.
constexpr CellSet Without(const CellSet& a, const CellSet& b) {
    return {a.low & ~b.low, a.high & ~b.high};
}
constexpr bool IsEmpty(const CellSet& set) {
    return (set.low | set.high) == 0;
}

// OwnUnits of every cell [index].
constexpr std::array<std::uint32_t, 81> OwnUnitsAt = [] {
    std::array<std::uint32_t, 81> table{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y)
            table[static_cast<std::size_t>(ColumnMajorIndex({x, y}))] = OwnUnits(x, y);
    }
    return table;
}();

// The units of every cell of `set`.
std::uint32_t UnitsOf(const CellSet& set) {
    std::uint32_t units = 0;
    for (std::uint64_t low = set.low; low != 0; low &= low - 1)
        units |= OwnUnitsAt[static_cast<std::size_t>(std::countr_zero(low))];
    for (std::uint64_t high = set.high; high != 0; high &= high - 1)
        units |= OwnUnitsAt[static_cast<std::size_t>(64 + std::countr_zero(high))];
    return units;
}

constexpr void Erase(CellSet& set, int index) {
    if (index < 64) {
        set.low &= ~(std::uint64_t{1} << index);
    } else {
        set.high &= ~(std::uint64_t{1} << (index - 64));
    }
}

constexpr bool Contains(const CellSet& set, int index) {
    return index < 64 ? ((set.low >> index) & 1u) != 0 : ((set.high >> (index - 64)) & 1u) != 0;
}

// Calls `visit` with every cell of `set`.
template <typename Visit>
void ForEachCell(const CellSet& set, Visit visit) {
    for (std::uint64_t low = set.low; low != 0; low &= low - 1) {
        const int index = std::countr_zero(low);
        visit(CellAtColumnMajorIndex(index));
    }
    for (std::uint64_t high = set.high; high != 0; high &= high - 1) {
        const int index = 64 + std::countr_zero(high);
        visit(CellAtColumnMajorIndex(index));
    }
}

// Placements are checked as they are made: a cell given a second digit, or a
// digit meeting itself in a unit, ends the play at once.
class QuietPlay {
  public:
    explicit QuietPlay(const std::array<std::uint32_t, 10>& placedIn) : standing_(placedIn) {}

    // Whether writing e into (x, y) clashes with what was written before.
    bool Clashes(int x, int y, int e) {
        const int index = ColumnMajorIndex({x, y});
        const std::size_t digit = Index(e);
        if (Contains(placed_, index)) return !Written(e) || !Contains(placedDigit_[digit], index);
        if (!Written(e)) {
            written_ |= DigitBit(e);
            placedDigit_[digit] = {};
            closed_[digit] = {};
        }
        Insert(placed_, index);
        Insert(placedDigit_[digit], index);
        closed_[digit] = closed_[digit] | PeerCells[static_cast<std::size_t>(index)];
        const std::uint32_t own = OwnUnitsAt[static_cast<std::size_t>(index)];
        const bool twice = (standing_[digit] & own) != 0;
        standing_[digit] |= own;
        return twice;
    }

    // Whether an empty cell is left without an open digit, or a digit
    // without a place in a unit, on a quiet board whose empty cells are
    // `empty` and where each digit is open at `open`. Only units that lost a
    // place can have lost their last one.
    bool LeavesDefect(const CellSet& empty, const std::array<CellSet, 10>& open) const {
        CellSet alive{};
        for (int e = 1; e <= 9; ++e) alive = alive | Without(open[Index(e)], Closed(e));
        if (!IsEmpty(Without(Without(empty, placed_), alive))) return true;
        for (int e = 1; e <= 9; ++e) {
            const CellSet gone = Closed(e) | placed_;
            const CellSet lost = open[Index(e)] & gone;
            if (IsEmpty(lost)) continue;
            const CellSet left = Without(open[Index(e)], gone);
            for (std::uint32_t units = UnitsOf(lost) & ~standing_[Index(e)]; units != 0;
                 units &= units - 1) {
                if (IsEmpty(left & UnitCellSets[static_cast<std::size_t>(std::countr_zero(units))]))
                    return true;
            }
        }
        return false;
    }

  private:
    static std::size_t Index(int e) { return static_cast<std::size_t>(e); }
    bool Written(int e) const { return (written_ & DigitBit(e)) != 0; }
    CellSet Closed(int e) const { return Written(e) ? closed_[Index(e)] : CellSet{}; }

    std::array<std::uint32_t, 10> standing_;
    // The digits written so far. The sets of the others are left unset: a
    // play writes only a few digits, and clearing them all costs more.
    unsigned written_ = 0;
    // [e]: the cells where e was written.
    std::array<CellSet, 10> placedDigit_;
    // [e]: the cells where a placed e closes e.
    std::array<CellSet, 10> closed_;
    CellSet placed_{};
};

// Gathers the singles into a list.
struct ListSink {
    Singles& out;
    bool Add(int d, int x, int y, SingleFound found) {
        out.items[static_cast<std::size_t>(out.count++)] = {static_cast<std::uint8_t>(d),
                                                            static_cast<std::uint8_t>(x),
                                                            static_cast<std::uint8_t>(y), found};
        return false;
    }
};

// Plays each single as it comes, stopping at the first clash.
struct PlaySink {
    QuietPlay& play;
    int played = 0;
    bool Add(int d, int x, int y, SingleFound) {
        ++played;
        return play.Clashes(x, y, d);
    }
};

}  // namespace

QuietBoard::QuietBoard(const Grid<std::int32_t>& cells, const OpenDigits& open) : open_(open) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const unsigned m = open[x][y];
            const int v = cells[x][y];
            if (v != 0) {
                quiet_ = quiet_ && m == 0 && v >= 1 && v <= 9;
                if (v < 1 || v > 9) continue;
                std::uint32_t& placed = placedIn_[static_cast<std::size_t>(v)];
                twice_ = twice_ || (placed & OwnUnits(x, y)) != 0;
                placed |= OwnUnits(x, y);
                continue;
            }
            quiet_ = quiet_ && DigitCount(m) >= 2;
            Insert(emptyCells_, ColumnMajorIndex({x, y}));
            if (DigitCount(m) == 2) {
                for (unsigned digits = m; digits != 0; digits &= digits - 1)
                    Insert(pairsWith_[static_cast<std::size_t>(LowestDigit(digits))],
                           ColumnMajorIndex({x, y}));
            }
            for (unsigned digits = m; digits != 0; digits &= digits - 1) {
                Insert(openCells_[static_cast<std::size_t>(LowestDigit(digits))],
                       ColumnMajorIndex({x, y}));
                auto& positions = positions_[static_cast<std::size_t>(LowestDigit(digits))];
                positions[static_cast<std::size_t>(ColumnUnitIndex(x))] |= DigitBit(y);
                positions[static_cast<std::size_t>(RowUnitIndex(y))] |= DigitBit(x);
                positions[static_cast<std::size_t>(BoxUnitIndex(x, y))] |=
                    DigitBit(BoxPosition(x, y));
            }
        }
    }
    for (std::size_t d = 1; d <= 9 && quiet_; ++d) {
        for (std::size_t unit = 0; unit < 27; ++unit) {
            const int count = DigitCount(positions_[d][unit]);
            const bool placed = ((placedIn_[d] >> unit) & 1u) != 0;
            quiet_ = quiet_ && (count >= 2 || (count == 0 && placed));
        }
    }
}

void QuietBoard::RuleOut(int x, int y, int d) {
    if (!quiet_) return;
    unsigned& digits = open_[x][y];
    digits &= ~DigitBit(d);
    const int index = ColumnMajorIndex({x, y});
    const auto digit = static_cast<std::size_t>(d);
    Erase(openCells_[digit], index);
    UnitLanes& positions = positions_[digit];
    const std::array<std::pair<int, int>, 3> own{
        {{ColumnUnitIndex(x), y}, {RowUnitIndex(y), x}, {BoxUnitIndex(x, y), BoxPosition(x, y)}}};
    for (const auto& [unit, position] : own) {
        std::uint16_t& places = positions[static_cast<std::size_t>(unit)];
        places = static_cast<std::uint16_t>(places & ~DigitBit(position));
        const int count = DigitCount(places);
        const bool placed = ((placedIn_[digit] >> unit) & 1u) != 0;
        quiet_ = quiet_ && (count >= 2 || (count == 0 && placed));
    }
    const int count = DigitCount(digits);
    quiet_ = quiet_ && count >= 2;
    if (count != 2) return;
    for (unsigned left = digits; left != 0; left &= left - 1)
        Insert(pairsWith_[static_cast<std::size_t>(LowestDigit(left))], index);
}

// Hands each single of the trial to `sink.Add(digit, x, y, found)` until
// that returns true (Stopped); first makes sure no unit lost its last place
// for d (Gap).
template <typename Sink>
QuietBoard::Gathered QuietBoard::Gather(int x0, int y0, int d, Sink& sink) const {
    // Digit d leaves the peers: a unit left without it has a gap unless d
    // stands there or it is one of the trial cell's own units.
    const UnitLanes& positions = positions_[static_cast<std::size_t>(d)];
    const UnitLanes& peers = Peers[x0][y0];
    const LanesLeft left = CountLanesLeft(positions, peers);
    if ((left.none & ~placedIn_[static_cast<std::size_t>(d)] & ~OwnUnits(x0, y0)) != 0)
        return Gathered::Gap;
    const auto addAt = [&sink](int e, int unit, unsigned position) {
        const Cell cell = UnpackCell(UnitCell[static_cast<std::size_t>(unit)]
                                             [static_cast<std::size_t>(LowestDigit(position))]);
        return sink.Add(e, cell.x, cell.y, FoundIn(unit));
    };
    for (std::uint32_t singles = left.one; singles != 0; singles &= singles - 1) {
        const auto unit = static_cast<std::size_t>(std::countr_zero(singles));
        if (addAt(d, static_cast<int>(unit), positions[unit] & ~unsigned{peers[unit]}))
            return Gathered::Stopped;
    }
    // The other digits of the trial cell leave its own units: one left open in
    // a single more cell is single there.
    const unsigned cellDigits = open_[x0][y0] & ~DigitBit(d);
    const std::array<std::pair<int, int>, 3> own{{{ColumnUnitIndex(x0), y0},
                                                  {RowUnitIndex(y0), x0},
                                                  {BoxUnitIndex(x0, y0), BoxPosition(x0, y0)}}};
    for (const auto& [unit, position] : own) {
        for (unsigned digits = cellDigits; digits != 0; digits &= digits - 1) {
            const int e = LowestDigit(digits);
            const unsigned rest =
                positions_[static_cast<std::size_t>(e)][static_cast<std::size_t>(unit)] &
                ~DigitBit(position);
            if (OneDigit(rest) && addAt(e, unit, rest)) return Gathered::Stopped;
        }
    }
    // Peers left with one open digit: those whose two digits include d.
    const CellSet& pairs = pairsWith_[static_cast<std::size_t>(d)];
    const CellSet& cellPeers = PeerCells[static_cast<std::size_t>(ColumnMajorIndex({x0, y0}))];
    bool stopped = false;
    ForEachCell(pairs & cellPeers, [&](Cell c) {
        const auto [x, y] = c;
        stopped =
            stopped || sink.Add(LowestDigit(open_[x][y] & ~DigitBit(d)), x, y, SingleFound::Cell);
    });
    return stopped ? Gathered::Stopped : Gathered::Done;
}

bool QuietBoard::TrialSingles(int x0, int y0, int d, Singles& out) const {
    out.count = 0;
    ListSink list{out};
    return Gather(x0, y0, d, list) == Gathered::Gap;
}

bool QuietBoard::PlayContradicts(int x0, int y0, int d, const Singles& played) const {
    QuietPlay play(placedIn_);
    if (twice_ || play.Clashes(x0, y0, d)) return true;
    for (int i = 0; i < played.count; ++i) {
        const Single& s = played.items[static_cast<std::size_t>(i)];
        if (play.Clashes(s.x, s.y, s.digit)) return true;
    }
    return play.LeavesDefect(emptyCells_, openCells_);
}

// The singles are played against each other only, with nothing standing:
// what SinglesClash finds in their list.
bool QuietBoard::TrialContradicts(int x0, int y0, int d) const {
    QuietPlay play({});
    PlaySink sink{play};
    return Gather(x0, y0, d, sink) != Gathered::Done;
}

std::optional<bool> QuietBoard::TrialPlayContradicts(int x0, int y0, int d) const {
    QuietPlay play(placedIn_);
    const bool twice = twice_ || play.Clashes(x0, y0, d);
    PlaySink sink{play};
    const Gathered gathered = Gather(x0, y0, d, sink);
    if (gathered == Gathered::Gap) return std::nullopt;
    if (sink.played == 0) return false;
    return twice || gathered == Gathered::Stopped || play.LeavesDefect(emptyCells_, openCells_);
}

}  // namespace kz
