#include "analysis/QuietBoard.h"

#include <utility>

#include "analysis/QuickContradictions.h"
#include "model/Bands.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

constexpr int ColumnUnit(int x) {
    return x - 1;
}
constexpr int RowUnit(int y) {
    return 8 + y;
}
constexpr int BoxUnit(int x, int y) {
    return 17 + BoxNumber(x, y);
}
// The position of (x, y) in its box, row by row.
constexpr int BoxPosition(int x, int y) {
    return 3 * ((y - 1) % 3) + (x - 1) % 3 + 1;
}

constexpr std::uint32_t OwnUnits(int x, int y) {
    return 1u << ColumnUnit(x) | 1u << RowUnit(y) | 1u << BoxUnit(x, y);
}

// The cell at `position` of `unit`.
void CellAt(int unit, int position, int& x, int& y) {
    if (unit < 9) {
        x = unit + 1;
        y = position;
    } else if (unit < 18) {
        x = position;
        y = unit - 8;
    } else {
        const int box = unit - 17;
        x = 3 * ((box - 1) % 3) + (position - 1) % 3 + 1;
        y = 3 * ((box - 1) / 3) + (position - 1) / 3 + 1;
    }
}

SingleFound FoundIn(int unit) {
    return unit < 9 ? SingleFound::Column : unit < 18 ? SingleFound::Row : SingleFound::Box;
}

void Add(Singles& out, int d, int x, int y, SingleFound found) {
    out.items[static_cast<std::size_t>(out.count++)] = {static_cast<std::uint8_t>(d),
                                                        static_cast<std::uint8_t>(x),
                                                        static_cast<std::uint8_t>(y), found};
}

void AddAt(Singles& out, int d, int unit, unsigned position) {
    int x = 0, y = 0;
    CellAt(unit, LowestDigit(position), x, y);
    Add(out, d, x, y, FoundIn(unit));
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

using PeerTable = std::array<std::array<std::array<std::uint16_t, 27>, 10>, 10>;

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

constexpr int CellIndex(int x, int y) {
    return 9 * (x - 1) + y - 1;
}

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
                        Insert(table[CellIndex(x0, y0)], CellIndex(x, y));
                }
            }
        }
    }
    return table;
}();

// Calls `visit` with (x, y) of every cell of `set`.
template <typename Visit>
void ForEachCell(const CellSet& set, Visit visit) {
    for (std::uint64_t low = set.low; low != 0; low &= low - 1) {
        const int index = std::countr_zero(low);
        visit(index / 9 + 1, index % 9 + 1);
    }
    for (std::uint64_t high = set.high; high != 0; high &= high - 1) {
        const int index = 64 + std::countr_zero(high);
        visit(index / 9 + 1, index % 9 + 1);
    }
}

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
            if (DigitCount(m) == 2) {
                for (unsigned digits = m; digits != 0; digits &= digits - 1)
                    Insert(pairsWith_[static_cast<std::size_t>(LowestDigit(digits))],
                           CellIndex(x, y));
            }
            for (unsigned digits = m; digits != 0; digits &= digits - 1) {
                auto& positions = positions_[static_cast<std::size_t>(LowestDigit(digits))];
                positions[static_cast<std::size_t>(ColumnUnit(x))] |= DigitBit(y);
                positions[static_cast<std::size_t>(RowUnit(y))] |= DigitBit(x);
                positions[static_cast<std::size_t>(BoxUnit(x, y))] |= DigitBit(BoxPosition(x, y));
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

bool QuietBoard::TrialSingles(int x0, int y0, int d, Singles& out) const {
    out.count = 0;
    // Digit d leaves the peers: a unit left without it has a gap unless d
    // stands there or it is one of the trial cell's own units.
    const auto& positions = positions_[static_cast<std::size_t>(d)];
    const auto& peers = Peers[x0][y0];
    std::uint32_t gaps = 0, singles = 0;
    for (std::size_t unit = 0; unit < 27; ++unit) {
        const unsigned left = positions[unit] & ~unsigned{peers[unit]};
        gaps |= std::uint32_t{left == 0} << unit;
        singles |= std::uint32_t{OneDigit(left)} << unit;
    }
    if ((gaps & ~placedIn_[static_cast<std::size_t>(d)] & ~OwnUnits(x0, y0)) != 0) return true;
    for (; singles != 0; singles &= singles - 1) {
        const int unit = std::countr_zero(singles);
        AddAt(out, d, unit, positions[static_cast<std::size_t>(unit)] & ~unsigned{peers[unit]});
    }
    // The other digits of the trial cell leave its own units: one left open in
    // a single more cell is single there.
    const unsigned cellDigits = open_[x0][y0] & ~DigitBit(d);
    const std::array<std::pair<int, int>, 3> own{
        {{ColumnUnit(x0), y0}, {RowUnit(y0), x0}, {BoxUnit(x0, y0), BoxPosition(x0, y0)}}};
    for (const auto& [unit, position] : own) {
        for (unsigned digits = cellDigits; digits != 0; digits &= digits - 1) {
            const int e = LowestDigit(digits);
            const unsigned left =
                positions_[static_cast<std::size_t>(e)][static_cast<std::size_t>(unit)] &
                ~DigitBit(position);
            if (OneDigit(left)) AddAt(out, e, unit, left);
        }
    }
    // Peers left with one open digit: those whose two digits include d.
    const CellSet& pairs = pairsWith_[static_cast<std::size_t>(d)];
    const CellSet& cellPeers = PeerCells[static_cast<std::size_t>(CellIndex(x0, y0))];
    ForEachCell({pairs.low & cellPeers.low, pairs.high & cellPeers.high}, [&](int x, int y) {
        Add(out, LowestDigit(open_[x][y] & ~DigitBit(d)), x, y, SingleFound::Cell);
    });
    return false;
}

bool QuietBoard::StandsTwice(int x0, int y0, int d, const Singles& played) const {
    std::array<std::uint32_t, 10> units = placedIn_;
    const auto place = [&units](int x, int y, int e) {
        std::uint32_t& unitsOfDigit = units[static_cast<std::size_t>(e)];
        const bool twice = (unitsOfDigit & OwnUnits(x, y)) != 0;
        unitsOfDigit |= OwnUnits(x, y);
        return twice;
    };
    if (twice_ || place(x0, y0, d)) return true;
    std::array<bool, 81> filled{};
    for (int i = 0; i < played.count; ++i) {
        const Single& s = played.items[static_cast<std::size_t>(i)];
        bool& cell = filled[static_cast<std::size_t>(9 * (s.x - 1) + s.y - 1)];
        if (cell) continue;
        cell = true;
        if (place(s.x, s.y, s.digit)) return true;
    }
    return false;
}

bool QuietBoard::TrialContradicts(int x0, int y0, int d) const {
    Singles singles;
    return TrialSingles(x0, y0, d, singles) || SinglesClash(singles);
}

}  // namespace kz
