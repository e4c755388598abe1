/*
 * Rearranges a board in ways that keep its rows, columns and boxes valid. ShuffleBoard draws an
 * index map for each direction and applies it to the values, given flags and marks alike, then
 * relabels the digits and may transpose. ExchangeDigits is a separate operation that uses the
 * marks to pick two digits and swaps them in place.
 */
#include "solve/Shuffle.h"

#include <utility>

namespace kz {
namespace {

// The five orders of three items other than the identity.
constexpr std::array<std::array<int, 3>, 5> BandPermutations{{
    {1, 3, 2},
    {3, 1, 2},
    {2, 1, 3},
    {2, 3, 1},
    {3, 2, 1},
}};

const std::array<int, 3>& DrawBandPermutation(RandomSource& random) {
    // The bound must equal the number of table rows.
    return BandPermutations[static_cast<std::size_t>(RandomBelow(random, 5))];
}

template <class Move>
void MoveGrids(Board& t, Move move) {
    // Each move builds a new grid from the old one, so no cell is overwritten before it is read.
    // All three grids must take the same move, or flags and marks would part from their cells.
    t.CellValue = move(t.CellValue);
    t.InitialSet = move(t.InitialSet);
    t.CheckMark = move(t.CheckMark);
}

Grid<std::int32_t> MapColumns(const Grid<std::int32_t>& old, const IndexMap& map) {
    Grid<std::int32_t> moved{};
    for (int x = 1; x <= 9; ++x) moved[x] = old[map[x]];
    return moved;
}

Grid<std::int32_t> MapRows(const Grid<std::int32_t>& old, const IndexMap& map) {
    Grid<std::int32_t> moved{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) moved[x][y] = old[x][map[y]];
    }
    return moved;
}

Grid<std::int32_t> Transposed(const Grid<std::int32_t>& old) {
    Grid<std::int32_t> moved{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) moved[x][y] = old[y][x];
    }
    return moved;
}

// A random permutation of the digits, m[old] = new.
std::array<int, 10> DrawDigitLabels(RandomSource& random) {
    std::array<int, 10> m{};
    // Each value goes to a random label slot that is still free, so no two digits share a new
    // label. A free slot remains for every value up to 9, and a digit may keep its own label.
    for (int v = 1; v <= 9; ++v) {
        int r = 0;
        do {
            r = RandomBelow(random, 9) + 1;
        } while (m[r] != 0);
        m[r] = v;
    }
    return m;
}

// The cell carrying `mark`; false when none or more than one does.
bool FindSingleMark(const Board& t, int mark, int& digit) {
    int found = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CheckMark[x][y] != mark) continue;
            ++found;
            digit = t.CellValue[x][y];
        }
    }
    // `digit` may be written even when the result is false, so it counts only after true.
    return found == 1 && digit != 0;
}

}  // namespace

// The map gives the old position for each new one. The first loop stores where each band's source
// starts, the second adds the line within it: bands {3, 1, 2} and lines {2, 1, 3} for the first
// band make positions 1 to 3 read from 8, 7 and 9.
IndexMap DrawIndexMap(RandomSource& random) {
    IndexMap map{};
    const auto& bands = DrawBandPermutation(random);
    for (int b = 1; b <= 3; ++b) {
        const int start = 3 * (bands[b - 1] - 1);
        for (int c = 1; c <= 3; ++c) map[3 * b - 3 + c] = start;
    }
    for (int b = 1; b <= 3; ++b) {
        const auto& lines = DrawBandPermutation(random);
        for (int c = 1; c <= 3; ++c) map[3 * b - 3 + c] += lines[c - 1];
    }
    return map;
}

void ShuffleBoard(Board& t, RandomSource& random) {
    ReseedRandom(random);
    const IndexMap columns = DrawIndexMap(random);
    MoveGrids(t, [&](const auto& old) { return MapColumns(old, columns); });
    const IndexMap rows = DrawIndexMap(random);
    MoveGrids(t, [&](const auto& old) { return MapRows(old, rows); });
    const auto labels = DrawDigitLabels(random);
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            int& cell = t.CellValue[x][y];
            // Empty cells stay 0.
            if (cell >= 1 && cell <= 9) cell = labels[cell];
        }
    }
    // Draws 0 and 1 out of 0 to 3 transpose the board.
    if (RandomBelow(random, 4) + 1 < 3) MoveGrids(t, Transposed);
    t.WireUsed = {};
}

bool ExchangeDigits(Board& t) {
    int first = 0;
    int second = 0;
    // Both digits are known before any cell changes, so a failure leaves the board as it was.
    // Equal digits change nothing yet return true.
    if (!FindSingleMark(t, 1, first) || !FindSingleMark(t, 2, second)) return false;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            int& cell = t.CellValue[x][y];
            if (cell == first) {
                cell = second;
            } else if (cell == second) {
                cell = first;
            }
        }
    }
    return true;
}

}  // namespace kz
