/*
 * Looks for up to two solutions by depth-first guessing, after it has turned away sparse or
 * clashing givens and filled in the determined moves. All steps work on the caller's tables:
 * CellValue carries the guesses, PlacementCount counts them, and the seen digits are asked for
 * anew at each step forward or back. DeadEndRow cuts branches early, one row at a time in
 * rotation. The order of cells, digits and row checks decides the placement count, so changing any
 * of them changes the outcome that callers compare.
 */
#include "ReferenceSearch.h"

#include <utility>
#include <vector>

#include "analysis/Blocks.h"
#include "analysis/DeterminedMoves.h"

namespace kz::testing {
namespace {

// Entry 0 is unused. Neighbouring entries lie in different bands, so the loops that use this take
// one cell from each of the nine boxes before a second from any: first the cells with x and y in
// {1, 4, 7}.
constexpr int Order[10] = {0, 1, 4, 7, 2, 5, 8, 3, 6, 9};

// SeenDigits of a filled cell with its own digit taken out.
bool OwnDigitSeen(Tables& t, int x, int y) {
    const int d = t.CellValue[x][y];
    // The cell is emptied only for the query and refilled before returning, so the board ends
    // unchanged although t is not const.
    t.CellValue[x][y] = 0;
    const DigitFlags seen = SeenDigits(t, x, y);
    t.CellValue[x][y] = d;
    return seen[d] == 1;
}

// True when two rows of one band, or two columns of one stack, are empty. Such lines can be
// swapped in any solution, so it cannot be unique. Rows 4 and 6 empty count as sparse; rows 3 and
// 4 do not, as they lie in different bands.
bool Sparse(const Tables& t) {
    for (int first = 1; first <= 7; first += 3) {
        int rows = 0, columns = 0;
        for (int k = first; k < first + 3; ++k) {
            bool rowEmpty = true, columnEmpty = true;
            for (int j = 1; j <= 9; ++j) {
                if (t.CellValue[j][k] > 0) rowEmpty = false;
                if (t.CellValue[k][j] > 0) columnEmpty = false;
            }
            rows += rowEmpty;
            columns += columnEmpty;
        }
        if (rows >= 2 || columns >= 2) return true;
    }
    return false;
}

bool Conflict(Tables& t) {
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (t.CellValue[x][y] > 0 && OwnDigitSeen(t, x, y)) return true;
    return false;
}

// A row is dead when an empty cell has no digit left, or when a digit is neither in the row nor
// possible in one of its empty cells. With 1 to 7 placed and both empty cells seeing 9, each may
// still take 8, yet 9 has no place.
bool DeadEndRow(const Tables& t, int r) {
    DigitFlags present{};
    bool dead = false;
    // Empty cells set entry 0, which the check from 1 to 9 does not read.
    for (int x = 1; x <= 9; ++x) present[t.CellValue[x][r]] = 1;
    for (int x = 1; x <= 9; ++x) {
        if (t.CellValue[x][r] != 0) continue;
        const DigitFlags seen = SeenDigits(t, x, r);
        bool any = false;
        for (int d = 1; d <= 9; ++d) {
            if (seen[d] == 0) present[d] = any = true;
        }
        if (!any) dead = true;
    }
    for (int d = 1; d <= 9; ++d) {
        if (present[d] == 0) dead = true;
    }
    return dead;
}

}  // namespace

// Result 0 means one solution, 8 two, 4 none and 9 the limit reached; the first checks give 1 for
// sparse, 2 for repeated digits and 3 for both. On 9 the digits and blocks return to their state
// at entry. On 8 the board holds the second solution, and after a full walk only the guessed cells
// are empty again.
ReferenceOutcome ReferenceSearch(Tables& t, SearchLimit limit) {
    ReferenceOutcome out;
    const auto cellSnapshot = t.CellValue;
    const auto blockSnapshot = t.BaseBlockMap;
    t.PlacementCount = 0;
    if (Sparse(t)) out.result = 1;
    int repeats = 0;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            if (t.CellValue[x][y] > 0 && OwnDigitSeen(t, x, y)) ++repeats;
    if (repeats >= 1) out.result += 2;
    if (out.result >= 1) return out;

    ComputeBaseBlocks(t);
    // Placements can determine further cells, so passes repeat until one finds nothing.
    do {
        FindDeterminedMoves(t);
        for (int r = 1; r <= t.FixedMoveCount; ++r) {
            t.CellValue[t.FixedMoveX[r]][t.FixedMoveY[r]] = t.FixedMoveValue[r];
            MarkPlacement(t, t.FixedMoveX[r], t.FixedMoveY[r], t.FixedMoveValue[r]);
        }
    } while (t.FixedMoveCount != 0);
    // The moves of one pass are placed together without checking them against each other, so two
    // of them may clash; the board then has no solution.
    if (Conflict(t)) {
        out.result = 4;
        return out;
    }

    // A dummy at index 0 lets depth run from 1 to n, with depth 0 meaning that the first cell has
    // run out of digits.
    std::vector<std::pair<int, int>> cell{{0, 0}};
    for (int xg = 0; xg <= 2; ++xg)
        for (int yg = 0; yg <= 2; ++yg)
            for (int xi = 1; xi <= 3; ++xi)
                for (int yi = 1; yi <= 3; ++yi) {
                    const int x = Order[3 * xg + xi], y = Order[3 * yg + yi];
                    if (t.CellValue[x][y] == 0) cell.push_back({x, y});
                }
    const int n = static_cast<int>(cell.size()) - 1;
    if (n == 0) {
        out.firstSolution = t.CellValue;
        return out;
    }

    auto value = [&](int i) -> std::int32_t& { return t.CellValue[cell[i].first][cell[i].second]; };
    int depth = 1, digit = 0, sinceCheck = 0, row = 1, solutions = 0;
    DigitFlags seen = SeenDigits(t, cell[1].first, cell[1].second);
    for (;;) {
        ++digit;
        if (digit <= 9) {
            if (seen[digit] == 1) continue;
            value(depth) = digit;
            ++sinceCheck;
            ++t.PlacementCount;
            bool dead = false;
            // A row is checked from the second placement after the last passed check. A dead row
            // leaves sinceCheck and row as they are, so the next digit is checked at once against
            // the same row. The limit is tested here too, so the count can reach 100001 before the
            // search stops.
            if (sinceCheck >= 2) {
                if (limit == SearchLimit::Limited && t.PlacementCount >= 100000) {
                    t.PlacementCount = 0;
                    t.CellValue = cellSnapshot;
                    t.BaseBlockMap = blockSnapshot;
                    out.result = 9;
                    return out;
                }
                dead = DeadEndRow(t, row);
                if (!dead) {
                    sinceCheck = 0;
                    row = row == 9 ? 1 : row + 1;
                }
            }
            // The rejected digit stays in the cell until the next one overwrites it or the step
            // back clears it.
            if (dead) continue;
            ++depth;
            if (depth > n) {
                if (solutions >= 1) {
                    out.result = 8;
                    return out;
                }
                solutions = 1;
                out.firstSolution = t.CellValue;
                if (Conflict(t)) {
                    out.result = 4;
                    return out;
                }
                // After the first solution the walk goes on with the higher digits of the last
                // cell, to learn whether a second exists.
                depth = n;
                continue;
            }
            digit = 0;
            seen = SeenDigits(t, cell[depth].first, cell[depth].second);
        } else {
            value(depth) = 0;
            --depth;
            if (depth >= 1) {
                digit = value(depth);
                // The digit is taken off before the seen digits are asked for, as they were when
                // the cell was first entered; the loop then goes on with the next higher digit.
                value(depth) = 0;
                seen = SeenDigits(t, cell[depth].first, cell[depth].second);
                continue;
            }
            out.result = solutions == 1 ? 0 : 4;
            return out;
        }
    }
}

}  // namespace kz::testing
