// What both block explanations share: handing items to the caller until the
// user stops, and the tests of the board they list.
#pragma once

#include "analysis/BlockExplanation.h"
#include "analysis/ReasonCodes.h"
#include "analysis/Units.h"

namespace kz {

// Hands items to the callback until the user answers No; later items are
// then dropped.
class ItemFeed {
  public:
    ItemFeed(const Board& t, const ShowExplanationItem& show) : board_(t), show_(show) {}

    void Offer(const ExplanationItem& item) {
        if (!open_) return;
        open_ = show_(item, board_);
    }
    bool Open() const { return open_; }

  private:
    const Board& board_;
    const ShowExplanationItem& show_;
    bool open_ = true;
};

// Code 11: the empty cell (x, y) without candidates.
inline ExplanationItem CellWithoutCandidateItem(int x, int y) {
    ExplanationItem item;
    item.code = ReasonAllBlocked;
    item.x = x;
    item.y = y;
    return item;
}

// Codes 31, 32, 33: digit d without a place in column, row or box `unit`.
inline ExplanationItem NoPlaceItem(int code, int unit, int d) {
    ExplanationItem item;
    item.code = code;
    if (code == ReasonColumnNoPlace) item.x = unit;
    if (code == ReasonRowNoPlace) item.y = unit;
    if (code == ReasonBoxNoPlace) item.box = unit;
    item.d1 = d;
    return item;
}

// Codes 21..24: a digit twice in one unit, or one cell with two digits; the
// fields a code does not use stay 0.
inline ExplanationItem TwiceItem(int code, Cell first, Cell second, int d1, int d2 = 0) {
    ExplanationItem item;
    item.code = code;
    item.x = first.x;
    item.y = first.y;
    item.x2 = second.x;
    item.y2 = second.y;
    item.d1 = d1;
    item.d2 = d2;
    return item;
}

// Digit d stands in no cell of the unit and is blocked in all of them.
inline bool NoPlaceInUnit(const Board& t, const UnitCells& u, int d) {
    for (int k = 1; k <= 9; ++k) {
        const int x = u.xs[k], y = u.ys[k];
        if (t.CellValue[x][y] == d || t.BaseBlockMap[d][x][y] == 0) return false;
    }
    return true;
}

// An empty cell with every digit blocked.
inline bool WithoutCandidate(const Board& t, int x, int y) {
    if (t.CellValue[x][y] != 0) return false;
    for (int d = 1; d <= 9; ++d) {
        if (t.BaseBlockMap[d][x][y] == 0) return false;
    }
    return true;
}

// Box number (reading order) of the box in column band bx and row band by, both 0..2.
inline int BoxOfBands(int bx, int by) {
    return 3 * by + bx + 1;
}

}  // namespace kz
