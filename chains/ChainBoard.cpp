/*
 * Counts the open cells of each digit per row, column and box in one pass and folds the counts
 * into pair codes. The codes are a snapshot: a later change to the board's candidates does not
 * reach them.
 */
#include "chains/ChainBoard.h"

namespace kz {
namespace {

int CodeOfCount(int count) {
    if (count <= 1) return 0;
    return count == 2 ? 1 : 2;
}

}  // namespace

// Positions 1..9 ask the row, 10..18 the column and the rest the box, so position 12 at (4, 7)
// reads column 4.
int PairCodes::At(int d, int x, int y, int position) const {
    switch (UnitOfPosition(position)) {
        case UnitOfLink::Row:
            return Row(d, y);
        case UnitOfLink::Column:
            return Column(d, x);
        default:
            return Box(d, BoxNumber(x, y));
    }
}

PairCodes BuildPairCodes(const Board& t) {
    DigitMap<int> counts{};
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (!IsChainCandidate(t, d, x, y)) continue;
                ++counts[d][1][y];
                ++counts[d][2][x];
                ++counts[d][3][BoxNumber(x, y)];
            }
        }
    }
    PairCodes codes;
    for (int d = 1; d <= 9; ++d) {
        for (int k = 1; k <= 3; ++k) {
            for (int i = 1; i <= 9; ++i) codes.rowColBox[d][k][i] = CodeOfCount(counts[d][k][i]);
        }
    }
    return codes;
}

}  // namespace kz
