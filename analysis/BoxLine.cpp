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

// Pointing along lines of one kind: in each box, when only one of the box's
// lines still has the digit open inside the box, the digit is blocked on that
// line outside the box.
int Point(Board& t, const UnblockedLines& u, LineKind kind) {
    int changed = 0;
    for (int d = 1; d <= 9; ++d) {
        const LineMasks& open = u.Of(kind, d);
        for (int lineBand = 0; lineBand < 3; ++lineBand) {
            for (int positionBand = 0; positionBand < 3; ++positionBand) {
                int openLine = 0, openLines = 0;
                for (int line = 3 * lineBand + 1; line <= 3 * lineBand + 3; ++line) {
                    if ((open[line] & BandBits(positionBand)) == 0) continue;
                    openLine = line;
                    ++openLines;
                }
                if (openLines != 1) continue;
                const unsigned outside = open[openLine] & ~BandBits(positionBand);
                changed |= Block(t, kind, d, openLine, outside, 2);
            }
        }
    }
    return changed;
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

}  // namespace

// The masks are taken before anything is written, so every test sees the map as
// it was when the call began; a write only ever turns a 0 into the mark.
int ApplyPointing(Board& t) {
    const UnblockedLines u = Unblocked(t);
    const int columns = Point(t, u, LineKind::Column);
    const int rows = Point(t, u, LineKind::Row);
    return columns | rows;
}

int ApplyClaiming(Board& t, int mark) {
    const UnblockedLines u = Unblocked(t);
    const int columns = Claim(t, u, LineKind::Column, mark);
    const int rows = Claim(t, u, LineKind::Row, mark);
    return columns | rows;
}

}  // namespace kz
