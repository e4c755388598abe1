#include "analysis/Singles.h"

#include "analysis/RowTallies.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

// Where the digits of a mask are open once and more than once in a unit.
struct Tally {
    unsigned once;
    unsigned twice;

    void Merge(const Tally& other) {
        twice |= (once & other.once) | other.twice;
        once |= other.once;
    }
    unsigned Singles() const { return once & ~twice; }
};

// Columns and rows by number − 1, boxes by box number − 1; `naked` tells
// whether some cell has exactly one open digit. Every member is written by
// TallyUnits, so nothing is cleared first.
struct UnitTallies {
    std::array<Tally, 9> columns;
    std::array<Tally, 9> rows;
    std::array<Tally, 9> boxes;
    bool naked;
    bool AnyHidden() const {
        unsigned any = 0;
        for (std::size_t i = 0; i < 9; ++i) {
            any |= columns[i].Singles() | rows[i].Singles() | boxes[i].Singles();
        }
        return any != 0;
    }
};

// The tally of three cells at once.
Tally TallyOfThree(unsigned a, unsigned b, unsigned c) {
    return {a | b | c, (a & b) | (a & c) | (b & c)};
}

// Stack by stack, column by column: the column's and the stack's three
// boxes' tallies from the column's three segments; the rows in a pass of
// their own.
UnitTallies TallyUnits(const OpenDigits& open) {
    UnitTallies u;
    for (std::size_t stack = 0; stack < 3; ++stack) {
        std::array<Tally, 3> boxes{};
        for (std::size_t x = 3 * stack + 1; x <= 3 * stack + 3; ++x) {
            const std::array<unsigned, 10>& cells = open[x];
            Tally column{0, 0};
            for (std::size_t band = 0; band < 3; ++band) {
                const Tally segment =
                    TallyOfThree(cells[3 * band + 1], cells[3 * band + 2], cells[3 * band + 3]);
                column.Merge(segment);
                boxes[band].Merge(segment);
            }
            u.columns[x - 1] = column;
        }
        for (std::size_t band = 0; band < 3; ++band) u.boxes[3 * band + stack] = boxes[band];
    }
    const RowTallies rows = TallyRows(open);
    for (std::size_t y = 1; y <= 9; ++y) u.rows[y - 1] = {rows.once[y], rows.twice[y]};
    u.naked = rows.naked;
    return u;
}

class SingleList {
  public:
    explicit SingleList(Singles& out) : out_(out) { out_.count = 0; }

    void Add(int d, int x, int y, SingleFound found) {
        if (out_.count >= FixedMoveCapacity) return;
        out_.items[static_cast<std::size_t>(out_.count++)] = {static_cast<std::uint8_t>(d),
                                                              static_cast<std::uint8_t>(x),
                                                              static_cast<std::uint8_t>(y), found};
    }

  private:
    Singles& out_;
};

void AddBoxSingles(const OpenDigits& open, int box, unsigned singles, SingleList& list) {
    const int x0 = 3 * ((box - 1) % 3), y0 = 3 * ((box - 1) / 3);
    for (; singles != 0; singles &= singles - 1) {
        const int d = LowestDigit(singles);
        bool found = false;
        for (int y = y0 + 1; y <= y0 + 3 && !found; ++y) {
            for (int x = x0 + 1; x <= x0 + 3 && !found; ++x) {
                found = HasDigit(open[x][y], d);
                if (found) list.Add(d, x, y, SingleFound::Box);
            }
        }
    }
}

// The singles of column or row `line`, each digit at its first open position.
void AddLineSingles(const OpenDigits& open, SingleFound found, int line, unsigned singles,
                    SingleList& list) {
    const bool column = found == SingleFound::Column;
    for (; singles != 0; singles &= singles - 1) {
        const int d = LowestDigit(singles);
        int p = 1;
        while (!HasDigit(column ? open[line][p] : open[p][line], d)) ++p;
        list.Add(d, column ? line : p, column ? p : line, found);
    }
}

}  // namespace

void FindSingles(const OpenDigits& open, Singles& out) {
    SingleList list(out);
    const UnitTallies u = TallyUnits(open);
    if (!u.naked && !u.AnyHidden()) return;
    for (int stack = 0; stack < 3; ++stack) {
        for (int band = 0; band < 3; ++band) {
            const int box = 3 * band + stack + 1;
            AddBoxSingles(open, box, u.boxes[box - 1].Singles(), list);
        }
    }
    for (int x = 1; x <= 9; ++x)
        AddLineSingles(open, SingleFound::Column, x, u.columns[x - 1].Singles(), list);
    for (int y = 1; y <= 9; ++y)
        AddLineSingles(open, SingleFound::Row, y, u.rows[y - 1].Singles(), list);
    if (!u.naked) return;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const unsigned m = open[x][y];
            if (m != 0 && (m & (m - 1)) == 0) list.Add(LowestDigit(m), x, y, SingleFound::Cell);
        }
    }
}

}  // namespace kz
