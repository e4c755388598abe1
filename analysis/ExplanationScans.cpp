/*
 * Walks the board or its determined-move list and offers an explanation item for each conflict it
 * meets. The scans only read the board and keep no state between calls; the feed passed in decides
 * whether an item still reaches the user, so a scan runs to its end even after the feed has
 * closed.
 */
#include "analysis/ExplanationScans.h"

#include <array>

#include "analysis/Blocks.h"

namespace kz {
namespace {

// Where each digit was first met in one unit; a repeat is reported against it.
struct FirstPlaces {
    // Coordinates start at 1, so a 0 in x means the digit hasn't been met yet.
    std::array<int, 10> x{}, y{};

    // Remembers the first place of d; true, with that place in (firstX, firstY),
    // when d was met before.
    bool Repeats(int d, int cx, int cy, int& firstX, int& firstY) {
        // The stored place is never replaced, so a third occurrence is also reported against the
        // first. The output arguments change only when the result is true.
        if (x[d] != 0) {
            firstX = x[d];
            firstY = y[d];
            return true;
        }
        x[d] = cx;
        y[d] = cy;
        return false;
    }
};

}  // namespace

void OfferCellsWithoutCandidate(const Board& t, ItemFeed& feed) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (WithoutCandidate(t, x, y)) feed.Offer(CellWithoutCandidateItem(x, y));
        }
    }
}

void OfferClashingMoves(const Board& t, ItemFeed& feed) {
    for (int i = 1; i < t.FixedMoveCount; ++i) {
        const int xi = t.FixedMoveX[i], yi = t.FixedMoveY[i], di = t.FixedMoveValue[i];
        for (int j = i + 1; j <= t.FixedMoveCount; ++j) {
            const int xj = t.FixedMoveX[j], yj = t.FixedMoveY[j], dj = t.FixedMoveValue[j];
            const bool sameCell = xi == xj && yi == yj;
            if (sameCell && di != dj) {
                feed.Offer(TwiceItem(ReasonCellTwice, {xi, yi}, {0, 0}, di, dj));
            }
            // From here on both entries hold the same digit. If they also share the cell, none of
            // the tests below applies; 5 at (1,1) and 5 at (1,3) gives a column item and a box
            // item.
            if (di != dj) continue;
            if (xi == xj && yi != yj) {
                feed.Offer(TwiceItem(ReasonColumnTwice, {xi, yi}, {0, yj}, di));
            }
            if (yi == yj && xi != xj) {
                feed.Offer(TwiceItem(ReasonRowTwice, {xi, yi}, {xj, 0}, di));
            }
            if (!sameCell && BoxNumber(xi, yi) == BoxNumber(xj, yj)) {
                feed.Offer(TwiceItem(ReasonBoxTwice, {xi, yi}, {xj, yj}, di));
            }
        }
    }
}

void OfferRepeatedDigits(const Board& t, ItemFeed& feed) {
    for (int i = 1; i <= 9; ++i) {
        // Fresh trackers for each i, which serves as column, row and box number at once.
        FirstPlaces column, row, box;
        const UnitCells boxCells = BoxUnit(i);
        for (int j = 1; j <= 9; ++j) {
            int fx = 0, fy = 0;
            const int c = t.CellValue[i][j];
            // With 4 at (2,3) and (2,7), j = 3 stores the place and j = 7 returns fy = 3, giving
            // the item (2,3) against (0,7).
            if (c != 0 && column.Repeats(c, i, j, fx, fy))
                feed.Offer(TwiceItem(ReasonColumnTwice, {i, fy}, {0, j}, c));
            const int r = t.CellValue[j][i];
            if (r != 0 && row.Repeats(r, j, i, fx, fy))
                feed.Offer(TwiceItem(ReasonRowTwice, {fx, i}, {j, 0}, r));
            const int bx = boxCells.xs[j], by = boxCells.ys[j];
            const int b = t.CellValue[bx][by];
            if (b != 0 && box.Repeats(b, bx, by, fx, fy)) {
                feed.Offer(TwiceItem(ReasonBoxTwice, {fx, fy}, {bx, by}, b));
            }
        }
    }
}

}  // namespace kz
