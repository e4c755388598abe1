#include "analysis/BoxLine.h"

#include <array>

#include "model/Bands.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

// A line is a column (cells (line, p)) or a row (cells (p, line)); p is the
// position along it.
enum class LineKind { Column, Row };

// For one digit and one line kind, the positions whose BaseBlockMap entry is 0,
// bit p of entry [line].
using LineMasks = std::array<unsigned, 10>;

struct UnblockedLines {
    std::array<LineMasks, 10> columns{};  // by digit
    std::array<LineMasks, 10> rows{};
    const LineMasks& Of(LineKind kind, int d) const {
        return kind == LineKind::Column ? columns[d] : rows[d];
    }
};

UnblockedLines Unblocked(const Board& t) {
    UnblockedLines u;
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (t.BaseBlockMap[d][x][y] != 0) continue;
                u.columns[d][x] |= DigitBit(y);
                u.rows[d][y] |= DigitBit(x);
            }
        }
    }
    return u;
}

// Writes `mark` at every position of `positions` on the line; 1 if any.
int Block(Board& t, LineKind kind, int d, int line, unsigned positions, int mark) {
    for (int p = 1; p <= 9; ++p) {
        if (!HasDigit(positions, p)) continue;
        if (kind == LineKind::Column) {
            t.BaseBlockMap[d][line][p] = mark;
        } else {
            t.BaseBlockMap[d][p][line] = mark;
        }
    }
    return positions != 0 ? 1 : 0;
}

// Claiming along lines of one kind: when a line has the digit open in only one
// of its three box segments, the digit is blocked in the rest of that box.
int Claim(Board& t, const UnblockedLines& u, LineKind kind, int mark) {
    int changed = 0;
    for (int d = 1; d <= 9; ++d) {
        const LineMasks& open = u.Of(kind, d);
        for (int line = 1; line <= 9; ++line) {
            int openBand = -1, openBands = 0;
            for (int band = 0; band < 3; ++band) {
                if ((open[line] & BandBits(band)) == 0) continue;
                openBand = band;
                ++openBands;
            }
            if (openBands != 1) continue;
            const int first = 3 * BandOf(line) + 1;
            for (int other = first; other < first + 3; ++other) {
                if (other == line) continue;
                changed |= Block(t, kind, d, other, open[other] & BandBits(openBand), mark);
            }
        }
    }
    return changed;
}

using Lines = std::array<std::array<unsigned, 3>, 9>;

// The digits of the three cells each column shares with a box, [x − 1][band].
Lines ColumnSegments(const OpenDigits& open) {
    Lines segments;
    for (std::size_t x = 0; x < 9; ++x) {
        for (std::size_t band = 0; band < 3; ++band) {
            const std::size_t y = 3 * band + 1;
            segments[x][band] = open[x + 1][y] | open[x + 1][y + 1] | open[x + 1][y + 2];
        }
    }
    return segments;
}

// The digits of the three cells each row shares with a box, [y − 1][stack].
Lines RowSegments(const OpenDigits& open) {
    Lines segments;
    for (std::size_t y = 0; y < 9; ++y) {
        for (std::size_t stack = 0; stack < 3; ++stack) {
            const std::size_t x = 3 * stack + 1;
            segments[y][stack] = open[x][y + 1] | open[x + 1][y + 1] | open[x + 2][y + 1];
        }
    }
    return segments;
}

// A digit that no other segment of its box holds points along its line out of
// the box (the box's segments are lines 3·band+1..3·band+3 at the same index);
// what reaches segment i of a line is what its other two segments point.
Lines Reach(const Lines& segments) {
    Lines pointing;
    for (std::size_t first = 0; first < 9; first += 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            const unsigned a = segments[first][i], b = segments[first + 1][i],
                           c = segments[first + 2][i];
            pointing[first][i] = a & ~(b | c);
            pointing[first + 1][i] = b & ~(a | c);
            pointing[first + 2][i] = c & ~(a | b);
        }
    }
    Lines reach;
    for (std::size_t line = 0; line < 9; ++line) {
        const std::array<unsigned, 3>& p = pointing[line];
        reach[line] = {p[1] | p[2], p[0] | p[2], p[0] | p[1]};
    }
    return reach;
}

// Unblocked digits whatever the cell holds: what the box-line rules read.
OpenDigits UnblockedDigits(const Board& t) {
    OpenDigits unblocked{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            for (int d = 1; d <= 9; ++d) {
                unblocked[x][y] |= t.BaseBlockMap[d][x][y] == 0 ? DigitBit(d) : 0u;
            }
        }
    }
    return unblocked;
}

}  // namespace

PointingReach::PointingReach(const OpenDigits& open)
    : columnSegments_(ColumnSegments(open)),
      rowSegments_(RowSegments(open)),
      columns_(Reach(columnSegments_)),
      rows_(Reach(rowSegments_)) {}

// The blocks are all found before any is written, so every test sees the map
// as it was when the call began; a write only ever turns a 0 into 2.
int ApplyPointing(Board& t) {
    const OpenDigits unblocked = UnblockedDigits(t);
    int changed = 0;
    PointingReach(unblocked).ForEachRuledOut(unblocked, [&](int x, int y, unsigned digits) {
        for (; digits != 0; digits &= digits - 1) t.BaseBlockMap[LowestDigit(digits)][x][y] = 2;
        changed = 1;
    });
    return changed;
}

int ApplyClaiming(Board& t, int mark) {
    const UnblockedLines u = Unblocked(t);
    const int columns = Claim(t, u, LineKind::Column, mark);
    const int rows = Claim(t, u, LineKind::Row, mark);
    return columns | rows;
}

}  // namespace kz
