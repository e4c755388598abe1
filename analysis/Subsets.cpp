#include "analysis/Subsets.h"

#include <bit>

#include "analysis/Blocks.h"
#include "analysis/Eliminations.h"
#include "analysis/ReasonCodes.h"
#include "analysis/TrialBoard.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

// One search over nine items (the positions of a unit, or the digits): each
// usable item brings a mask (its candidates, or its open positions); the
// subset is the first choice of n items whose masks join to exactly n bits.
// Items, digits and positions 1..9 all take bit i for item i.
struct SubsetItems {
    std::array<unsigned, 10> mask{};
    std::array<bool, 10> usable{};
};

struct Subset {
    unsigned items = 0;  // bit i for each chosen item i
    unsigned joined = 0;
};

int Size(unsigned mask) {
    return DigitCount(mask);
}

// Level 4 of a quad search. A union of fewer than four ends the unit.
std::optional<Subset> FourthItem(const SubsetItems& s, unsigned chosen, unsigned joined, int from) {
    for (int i4 = from; i4 <= 9; ++i4) {
        if (!s.usable[i4]) continue;
        const unsigned j4 = joined | s.mask[i4];
        if (Size(j4) > 4) continue;
        if (Size(j4) < 4) return Subset{};
        return Subset{chosen | DigitBit(i4), j4};
    }
    return std::nullopt;
}

// The first subset of size n (3 or 4); a Subset with no items means the unit
// ended without a find.
Subset FirstSubset(const SubsetItems& s, int n) {
    for (int i1 = 1; i1 <= 10 - n; ++i1) {
        if (!s.usable[i1] || Size(s.mask[i1]) > n) continue;
        for (int i2 = i1 + 1; i2 <= 11 - n; ++i2) {
            if (!s.usable[i2]) continue;
            const unsigned j2 = s.mask[i1] | s.mask[i2];
            if (Size(j2) > n) continue;
            for (int i3 = i2 + 1; i3 <= 12 - n; ++i3) {
                if (!s.usable[i3]) continue;
                const unsigned j3 = j2 | s.mask[i3];
                if (Size(j3) > n) continue;
                const unsigned chosen = DigitBit(i1) | DigitBit(i2) | DigitBit(i3);
                if (n == 3) {
                    if (Size(j3) == 3) return {chosen, j3};
                    continue;
                }
                if (const auto quad = FourthItem(s, chosen, j3, i3 + 1)) return *quad;
            }
        }
    }
    return {};
}

DigitFlags FlagsExcept(unsigned digitBits) {
    DigitFlags flags{};
    for (int d = 1; d <= 9; ++d) flags[d] = HasDigit(digitBits, d) ? 0 : 1;
    return flags;
}

// The digits whose flag is 0.
unsigned FlaggedDigits(const DigitFlags& flags) {
    unsigned digits = 0;
    for (int d = 1; d <= 9; ++d) {
        if (flags[d] == 0) digits |= DigitBit(d);
    }
    return digits;
}

int EmptyCells(const Board& t, const UnitCoords& xs, const UnitCoords& ys) {
    int empty = 0;
    for (int k = 1; k <= 9; ++k) empty += t.CellValue[xs[k]][ys[k]] == 0;
    return empty;
}

// A naked subset among the unit's empty cells, each bringing its candidates
// (`candidates(x, y)`); the subset's digits are ruled out of the unit's
// other cells.
template <typename Candidates>
std::optional<DigitFlags> NakedSubsetIn(Board& t, int n, const UnitCoords& xs, const UnitCoords& ys,
                                        Candidates candidates) {
    if (EmptyCells(t, xs, ys) < n + 3) return std::nullopt;
    SubsetItems cells;
    for (int k = 1; k <= 9; ++k) {
        cells.usable[k] = t.CellValue[xs[k]][ys[k]] == 0;
        cells.mask[k] = candidates(xs[k], ys[k]);
    }
    const Subset found = FirstSubset(cells, n);
    if (found.items == 0) return std::nullopt;
    for (int k = 1; k <= 9; ++k) {
        if (HasDigit(found.items, k)) continue;
        for (int d = 1; d <= 9; ++d) {
            if (HasDigit(found.joined, d)) RuleOut(t, d, xs[k], ys[k]);
        }
    }
    return FlagsExcept(found.joined);
}

// A hidden subset: digits not standing in the unit, each bringing the
// positions where it is a candidate; the other digits are ruled out of the
// subset's cells.
template <typename Candidates>
std::optional<DigitFlags> HiddenSubsetIn(Board& t, int n, const UnitCoords& xs,
                                         const UnitCoords& ys, Candidates candidates) {
    if (EmptyCells(t, xs, ys) < n + 4) return std::nullopt;
    SubsetItems digits;
    for (int d = 1; d <= 9; ++d) digits.usable[d] = true;
    for (int k = 1; k <= 9; ++k) {
        const int standing = t.CellValue[xs[k]][ys[k]];
        if (standing >= 1 && standing <= 9) digits.usable[standing] = false;
        for (unsigned open = candidates(xs[k], ys[k]); open != 0; open &= open - 1)
            digits.mask[LowestDigit(open)] |= DigitBit(k);
    }
    const Subset found = FirstSubset(digits, n);
    if (found.items == 0) return std::nullopt;
    for (int k = 1; k <= 9; ++k) {
        if (!HasDigit(found.joined, k)) continue;
        for (int d = 1; d <= 9; ++d) {
            if (!HasDigit(found.items, d)) RuleOut(t, d, xs[k], ys[k]);
        }
    }
    return FlagsExcept(found.items);
}

// Rows 1..9, columns 1..9, boxes 1..9.
template <typename Visit>
void ForEachUnit(Visit visit) {
    for (int y = 1; y <= 9; ++y) visit(RowUnit(y));
    for (int x = 1; x <= 9; ++x) visit(ColumnUnit(x));
    for (int b = 1; b <= 9; ++b) visit(BoxUnit(b));
}

TechniqueExplanation Explain(Board& t, int x, int y, int d, int n, bool hidden) {
    auto find = hidden ? FindHiddenSubset : FindNakedSubset;
    t.WazaBlockMap[d][x][y] = 0;
    const int box = BoxNumber(x, y);
    const struct {
        UnitCells unit;
        int code;
        UnitKind kind;
        int number;
    } units[] = {{RowUnit(y), ReasonSubsetRow, UnitKind::Row, y},
                 {ColumnUnit(x), ReasonSubsetColumn, UnitKind::Column, x},
                 {BoxUnit(box), ReasonSubsetBox, UnitKind::Box, box}};
    for (const auto& u : units) {
        const auto flags = find(t, n, u.unit.xs, u.unit.ys);
        if (!flags || t.WazaBlockMap[d][x][y] == 0) continue;
        return {u.code, SubsetFinding{n, hidden, u.kind, u.number, FlaggedDigits(*flags)}};
    }
    return {};
}

}  // namespace

std::optional<DigitFlags> FindNakedSubset(Board& t, int n, const UnitCoords& xs,
                                          const UnitCoords& ys) {
    return NakedSubsetIn(t, n, xs, ys, [&t](int x, int y) { return CandidateMask(t, x, y); });
}

std::optional<DigitFlags> FindHiddenSubset(Board& t, int n, const UnitCoords& xs,
                                           const UnitCoords& ys) {
    return HiddenSubsetIn(t, n, xs, ys, [&t](int x, int y) { return CandidateMask(t, x, y); });
}

// What the searches rule out goes to WazaBlockMap, which the candidates do
// not read: they are read once for all 27 units.
void SearchNakedSubsets(Board& t, int n) {
    const OpenDigits open = OpenDigitsOf(t);
    ForEachUnit([&](const UnitCells& unit) {
        NakedSubsetIn(t, n, unit.xs, unit.ys, [&open](int x, int y) { return open[x][y]; });
    });
}

void SearchHiddenSubsets(Board& t, int n) {
    const OpenDigits open = OpenDigitsOf(t);
    ForEachUnit([&](const UnitCells& unit) {
        HiddenSubsetIn(t, n, unit.xs, unit.ys, [&open](int x, int y) { return open[x][y]; });
    });
}

TechniqueExplanation ExplainNakedSubset(Board& t, CellDigit block, int n) {
    return Explain(t, block.cell.x, block.cell.y, block.digit, n, false);
}

TechniqueExplanation ExplainHiddenSubset(Board& t, CellDigit block, int n) {
    return Explain(t, block.cell.x, block.cell.y, block.digit, n, true);
}

}  // namespace kz
