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

// The digits of the three cells a column shares with a box, [x][band], and
// of the three a row shares with a box, [y][stack]: all nine digits at once.
struct Segments {
    std::array<std::array<unsigned, 3>, 10> columns{};
    std::array<std::array<unsigned, 3>, 10> rows{};
};

Segments SegmentsOf(const OpenDigits& open) {
    Segments s;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            s.columns[x][static_cast<std::size_t>(BandOf(y))] |= open[x][y];
            s.rows[y][static_cast<std::size_t>(BandOf(x))] |= open[x][y];
        }
    }
    return s;
}

// For each segment, the digits that no other segment of its box holds: the
// box's segments are lines 3·band+1..3·band+3 at the same index. Each such
// digit points along its line out of the box.
Segments Pointing(const Segments& open) {
    Segments pointing;
    for (int line = 1; line <= 9; ++line) {
        const int first = 3 * BandOf(line) + 1;
        for (std::size_t i = 0; i < 3; ++i) {
            unsigned otherColumns = 0, otherRows = 0;
            for (int other = first; other < first + 3; ++other) {
                if (other == line) continue;
                otherColumns |= open.columns[other][i];
                otherRows |= open.rows[other][i];
            }
            pointing.columns[line][i] = open.columns[line][i] & ~otherColumns;
            pointing.rows[line][i] = open.rows[line][i] & ~otherRows;
        }
    }
    return pointing;
}

// What reaches segment i of each line from the line's other two segments.
Segments FromOtherBoxes(const Segments& pointing) {
    Segments reached;
    for (std::size_t line = 1; line <= 9; ++line) {
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t j = (i + 1) % 3, k = (i + 2) % 3;
            reached.columns[line][i] = pointing.columns[line][j] | pointing.columns[line][k];
            reached.rows[line][i] = pointing.rows[line][j] | pointing.rows[line][k];
        }
    }
    return reached;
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

OpenDigits PointingBlocks(const OpenDigits& open) {
    const Segments reached = FromOtherBoxes(Pointing(SegmentsOf(open)));
    OpenDigits blocks{};
    for (int x = 1; x <= 9; ++x) {
        const auto stack = static_cast<std::size_t>(BandOf(x));
        for (int y = 1; y <= 9; ++y) {
            const auto band = static_cast<std::size_t>(BandOf(y));
            blocks[x][y] = (reached.columns[x][band] | reached.rows[y][stack]) & open[x][y];
        }
    }
    return blocks;
}

// The blocks are all found before any is written, so every test sees the map
// as it was when the call began; a write only ever turns a 0 into 2.
int ApplyPointing(Board& t) {
    const OpenDigits blocks = PointingBlocks(UnblockedDigits(t));
    int changed = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            for (unsigned digits = blocks[x][y]; digits != 0; digits &= digits - 1) {
                t.BaseBlockMap[LowestDigit(digits)][x][y] = 2;
                changed = 1;
            }
        }
    }
    return changed;
}

int ApplyClaiming(Board& t, int mark) {
    const UnblockedLines u = Unblocked(t);
    const int columns = Claim(t, u, LineKind::Column, mark);
    const int rows = Claim(t, u, LineKind::Row, mark);
    return columns | rows;
}

}  // namespace kz
