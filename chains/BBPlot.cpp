/*
 * Turns the candidates of a board into links in four passes over one link store: strong links
 * first, then weak links between their ends, from their ends to bi-value cells, and between
 * bi-value cells. The weak passes find strong links by reading back the slots the first pass
 * wrote, so that pass has to come first. Before adding a weak link they ask FindWire whether the
 * two cells are already joined for that digit, which keeps a pair from being linked twice.
 */
#include "chains/BBPlot.h"

#include <optional>
#include <utility>

#include "analysis/Units.h"
#include "chains/ChainBoard.h"
#include "chains/LinkWriting.h"
#include "chains/Wires.h"

namespace kz {
namespace {

struct Pair {
    Cell a, b;
};

// The two candidate cells of d in the unit, in the unit's own order, when there
// are exactly two. Boxes are walked column by column here.
std::optional<Pair> UnitPair(const Board& t, int d, const UnitCells& unit) {
    // Room for all nine cells, because the count is checked only after the whole unit has been
    // read.
    std::array<Cell, 9> found{};
    std::size_t count = 0;
    for (int k = 1; k <= 9; ++k) {
        if (IsChainCandidate(t, d, unit.xs[k], unit.ys[k]))
            found[count++] = {unit.xs[k], unit.ys[k]};
    }
    if (count != 2) return std::nullopt;
    return Pair{found[0], found[1]};
}

// Box b with k running down each column in turn. For b = 6 the offsets are x0 = 6 and y0 = 3, so k
// = 2 gives (7, 5) and k = 4 gives (8, 4). The order decides which cell of a pair becomes the From
// end.
UnitCells BoxByColumns(int b) {
    const int x0 = 3 * ((b - 1) % 3), y0 = 3 * ((b - 1) / 3);
    UnitCells u;
    for (int k = 1; k <= 9; ++k) {
        u.xs[k] = x0 + (k - 1) / 3 + 1;
        u.ys[k] = y0 + (k - 1) % 3 + 1;
    }
    return u;
}

class Plotter {
  public:
    Plotter(const Board& board, LinkStore& links) : board_(board), links_(links) {}

    void Run() {
        ClearAllWires(links_);
        PlotStrongLinks();
        // Slots 1..strong hold the strong links; later passes append behind them, so this count
        // must be taken before they run.
        const int strong = linksWritten_;
        PlotStrongToStrong(strong);
        PlotStrongToBivalue(strong);
        PlotBivalueToBivalue();
    }

  private:
    // Links fill the slots from 1 without gaps. Once WireSlots is reached, further links are
    // dropped silently and the count stays.
    void Add(int d, Cell from, Cell to, int style, int shape) {
        if (linksWritten_ >= WireSlots) return;
        PutLink(links_, ++linksWritten_, d, from, to, {d, style, WidthMedium, shape});
    }

    bool Linked(int d, Cell a, Cell b) const {
        return FindWire(links_, a.x, a.y, b.x, b.y, d) != 0;
    }

    void PlotStrongLinks() {
        for (int d = 1; d <= 9; ++d) {
            for (int u = 1; u <= 27; ++u) {
                const bool box = u > 18;
                const UnitCells unit = u <= 9    ? RowUnit(u)
                                       : u <= 18 ? ColumnUnit(u - 9)
                                                 : BoxByColumns(u - 18);
                const auto pair = UnitPair(board_, d, unit);
                if (!pair) continue;
                // Two cells of a box may also share a row or column, whose link is then already
                // there. Row and column pairs need no such test, as two different cells cannot
                // share both.
                if (box && Linked(d, pair->a, pair->b)) continue;
                Add(d, pair->a, pair->b, LineSolid, box ? ShapeStraight : ShapeArc);
            }
        }
    }

    Cell End(int slot, bool to) const {
        const WireRecord& r = links_.WireRec[static_cast<std::size_t>(slot)];
        return to ? Cell{r.ToX, r.ToY} : Cell{r.FromX, r.FromY};
    }

    int Digit(int slot) const { return links_.WireUsed[static_cast<std::size_t>(slot)]; }

    void PlotStrongToStrong(int strong) {
        for (int i = 1; i < strong; ++i) {
            for (int j = i + 1; j <= strong; ++j) {
                const int d = Digit(i);
                if (Digit(j) != d) continue;
                // The four values run through the end pairs: combo 2 takes the To end of link i
                // and the From end of link j.
                for (int combo = 0; combo < 4; ++combo) {
                    const Cell a = End(i, combo >= 2), b = End(j, combo % 2 == 1);
                    // The two strong links meet in this cell, so there is nothing to join.
                    if (a == b) continue;
                    if ((a.x == b.x || a.y == b.y) && !Linked(d, a, b))
                        Add(d, a, b, LineDashed, ShapeArc);
                    // Cells sharing both a line and a box were joined by the arc above, so Linked
                    // holds them back here.
                    if (BoxNumber(a.x, a.y) == BoxNumber(b.x, b.y) && !Linked(d, a, b)) {
                        Add(d, a, b, LineDashed, ShapeStraight);
                    }
                }
            }
        }
    }

    std::optional<std::pair<int, int>> BivalueDigits(int x, int y) const {
        const unsigned mask = CandidateMask(board_, x, y);
        if (DigitCount(mask) != 2) return std::nullopt;
        std::array<int, 2> digits{};
        int k = 0;
        for (int d = 1; d <= 9; ++d) {
            if (HasDigit(mask, d)) digits[static_cast<std::size_t>(k++)] = d;
        }
        return std::pair{digits[0], digits[1]};
    }

    static int ShapeBetween(Cell a, Cell b) {
        return a.x == b.x || a.y == b.y ? ShapeArc : ShapeStraight;
    }

    void PlotStrongToBivalue(int strong) {
        for (int y = 1; y <= 9; ++y) {
            for (int x = 1; x <= 9; ++x) {
                const auto digits = BivalueDigits(x, y);
                if (!digits) continue;
                const Cell c{x, y};
                for (int d : {digits->first, digits->second}) {
                    for (int i = 1; i <= strong; ++i) {
                        if (Digit(i) != d) continue;
                        for (bool to : {false, true}) {
                            const Cell e = End(i, to);
                            // The bi-value cell may itself be an end of the strong link, and an
                            // existing link between the two, solid or dashed, is not repeated.
                            if (e == c || !SeeEachOther(e, c) || Linked(d, e, c)) continue;
                            Add(d, e, c, LineDashed, ShapeBetween(e, c));
                        }
                    }
                }
            }
        }
    }

    void PlotBivalueToBivalue() {
        for (int p = 0; p < 81; ++p) {
            const Cell a = CellAtCounterIndex(p);
            const auto da = BivalueDigits(a.x, a.y);
            if (!da) continue;
            // Starting behind p visits each pair of cells once. Two cells with the same two
            // candidates can get two links, one for each digit.
            for (int q = p + 1; q < 81; ++q) {
                const Cell b = CellAtCounterIndex(q);
                const auto db = BivalueDigits(b.x, b.y);
                if (!db || !SeeEachOther(a, b)) continue;
                for (int d1 : {da->first, da->second}) {
                    for (int d2 : {db->first, db->second}) {
                        if (d1 == d2 && !Linked(d1, a, b))
                            Add(d1, a, b, LineDashed, ShapeBetween(a, b));
                    }
                }
            }
        }
    }

    const Board& board_;
    LinkStore& links_;
    // Also the number of the last slot written, since slots start at 1.
    int linksWritten_ = 0;
};

}  // namespace

void BBPlot(const Board& board, LinkStore& links) {
    Plotter(board, links).Run();
}

// Scans downward so that the first match is the highest slot; slots start at 1, which leaves 0
// free to mean no match.
int FindWire(const LinkStore& links, int x1, int y1, int x2, int y2, int d) {
    for (int slot = WireSlots; slot >= 1; --slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (links.WireUsed[i] != d) continue;
        const WireRecord& r = links.WireRec[i];
        const bool forward = r.FromX == x1 && r.FromY == y1 && r.ToX == x2 && r.ToY == y2;
        const bool backward = r.FromX == x2 && r.FromY == y2 && r.ToX == x1 && r.ToY == y1;
        if (forward || backward) return slot;
    }
    return 0;
}

}  // namespace kz
