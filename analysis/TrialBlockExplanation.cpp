#include <array>

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/ExplanationFeed.h"
#include "analysis/ReasonCodes.h"
#include "analysis/TechniqueDriver.h"

namespace kz {
namespace {

// Colour marks of the replay.
constexpr int TriedCellMark = 1;
constexpr int FirstPassMark = 2;
constexpr int SecondPassMark = 3;

void Place(Tables& t, int x, int y, int d, int mark) {
    t.CellValue[x][y] = d;
    t.CheckMark[x][y] = mark;
    MarkPlacement(t, x, y, d);
}

// The technique entries of the ranks below r join the trial board's blocks,
// in empty cells only when `emptyOnly`.
void AddLowerTechniqueBlocks(Tables& t, int r, bool emptyOnly) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (emptyOnly && t.CellValue[x][y] != 0) continue;
            for (int d = 1; d <= 9; ++d) {
                const int v = t.WazaBlockMap[d][x][y];
                if (v >= 2 && v < r) t.BaseBlockMap[d][x][y] = v;
            }
        }
    }
}

// The box-line blocks are kept as technique entries of value 2, so that every
// rebuild of the trial board gets them back.
void KeepBoxLineBlocks(Tables& t) {
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (t.BaseBlockMap[d][x][y] == 2) t.WazaBlockMap[d][x][y] = 2;
            }
        }
    }
}

// First pass: the first move for a cell wins.
void PlayFirstPass(Tables& t) {
    FindDeterminedMoves(t);
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int x = t.FixedMoveX[i], y = t.FixedMoveY[i];
        if (t.CellValue[x][y] == 0) Place(t, x, y, t.FixedMoveValue[i], FirstPassMark);
    }
}

// Second pass, as the deep trial plays it: the last move for a cell wins.
void PlaySecondPass(Tables& t, int r) {
    ComputeBaseBlocks(t);
    AddLowerTechniqueBlocks(t, r, false);
    FindDeterminedMoves(t);
    Grid<std::int32_t> digits{};
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int x = t.FixedMoveX[i], y = t.FixedMoveY[i];
        if (t.CellValue[x][y] == 0) digits[x][y] = t.FixedMoveValue[i];
    }
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (digits[x][y] != 0) Place(t, x, y, digits[x][y], SecondPassMark);
        }
    }
}

// Puts d into (x, y) and plays the passes of determined moves the deep trial
// of rank r played, leaving the blocks of the resulting board.
void ReplayTrial(Tables& t, int x, int y, int d, int r) {
    Place(t, x, y, d, TriedCellMark);
    KeepBoxLineBlocks(t);
    AddLowerTechniqueBlocks(t, r, false);
    PlayFirstPass(t);
    if (r == 7) PlaySecondPass(t, r);
    ComputeBaseBlocks(t);
    AddLowerTechniqueBlocks(t, r, true);
    if (t.HighSensitivity == 1) {
        ApplyPointing(t);
        ApplyClaiming(t, 2);
    }
}

void ShowReplay(Tables& t, const ShowTrialBoard& showBoard) {
    const int answerMode = t.AnswerMode;
    t.BlockMode = BlockModeShownAsIs;
    if (t.AnswerMode >= 1) t.AnswerMode = 0;
    showBoard();
    t.AnswerMode = answerMode;
}

void OfferCellsWithoutCandidate(const Tables& t, ItemFeed& feed) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (WithoutCandidate(t, x, y)) feed.Offer(CellWithoutCandidateItem(x, y));
        }
    }
}

// Columns, rows, then boxes (column band outer) where a digit has no place.
void OfferUnitsWithoutPlace(const Tables& t, ItemFeed& feed) {
    for (int digit = 1; digit <= 9; ++digit) {
        for (int x = 1; x <= 9; ++x) {
            if (NoPlaceInUnit(t, ColumnUnit(x), digit))
                feed.Offer(NoPlaceItem(ReasonColumnNoPlace, x, digit));
        }
        for (int y = 1; y <= 9; ++y) {
            if (NoPlaceInUnit(t, RowUnit(y), digit))
                feed.Offer(NoPlaceItem(ReasonRowNoPlace, y, digit));
        }
        for (int bx = 0; bx <= 2; ++bx) {
            for (int by = 0; by <= 2; ++by) {
                const int box = BoxOfBands(bx, by);
                if (NoPlaceInUnit(t, BoxUnit(box), digit))
                    feed.Offer(NoPlaceItem(ReasonBoxNoPlace, box, digit));
            }
        }
    }
}

// Where each digit was first met in one unit; a repeat is reported against it.
struct FirstPlaces {
    std::array<int, 10> x{}, y{};

    // Remembers the first place of d; true (with `first` set) when d was met before.
    bool Repeats(int d, int cx, int cy, int& firstX, int& firstY) {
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

// Digits standing twice in column i, row i and box i, for i = 1..9; the j-th
// cell of each is tested in the order column, row, box.
void OfferRepeatedDigits(const Tables& t, ItemFeed& feed) {
    for (int i = 1; i <= 9; ++i) {
        FirstPlaces column, row, box;
        const UnitCells boxCells = BoxUnit(i);
        for (int j = 1; j <= 9; ++j) {
            int fx = 0, fy = 0;
            const int c = t.CellValue[i][j];
            if (c != 0 && column.Repeats(c, i, j, fx, fy))
                feed.Offer(TwiceItem(ReasonColumnTwice, i, fy, 0, j, c));
            const int r = t.CellValue[j][i];
            if (r != 0 && row.Repeats(r, j, i, fx, fy))
                feed.Offer(TwiceItem(ReasonRowTwice, fx, i, j, 0, r));
            const int bx = boxCells.xs[j], by = boxCells.ys[j];
            const int b = t.CellValue[bx][by];
            if (b != 0 && box.Repeats(b, bx, by, fx, fy)) {
                feed.Offer(TwiceItem(ReasonBoxTwice, fx, fy, bx, by, b));
            }
        }
    }
}

}  // namespace

void ExplainTrialBlock(Tables& t, int x, int y, int d, int rank, const ShowTrialBoard& showBoard,
                       const ShowExplanationItem& show) {
    const int r = t.BaseBlockMap[d][x][y];
    if (t.CellValue[x][y] != 0 || r != rank || (r != 6 && r != 7)) return;
    const Grid<std::int32_t> savedCells = t.CellValue;
    const Grid<std::int32_t> savedMarks = t.CheckMark;
    const DigitMap<std::int32_t> savedBlocks = t.BaseBlockMap;
    t.CheckMark = {};
    t.WazaBlockMap = {};
    RebuildBelowRank(t, r);
    ReplayTrial(t, x, y, d, r);
    ShowReplay(t, showBoard);
    ItemFeed feed(t, show);
    OfferCellsWithoutCandidate(t, feed);
    OfferUnitsWithoutPlace(t, feed);
    OfferRepeatedDigits(t, feed);
    t.CellValue = savedCells;
    t.CheckMark = savedMarks;
    t.BaseBlockMap = savedBlocks;
}

}  // namespace kz
