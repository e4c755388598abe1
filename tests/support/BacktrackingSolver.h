// A small independent solver for tests: the unique solution of a puzzle by
// depth-first search on bit masks, trying the most constrained cell first.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/DigitBits.h"

namespace kz::testing {

// Finds a solution by loading the givens and then filling the empty cells recursively. Solve
// passes each given through CanPlace and Place, so a given that clashes with an earlier one ends
// in nullopt before any search. A cell's digit and its row, column and box masks must change
// together, which Place and Clear do. Search leaves the grid full on success and as it found it on
// failure.
class BacktrackingSolver {
  public:
    // The first solution of `puzzle` (81 characters, 1-9 given), or nullopt.
    static std::optional<std::string> Solve(const std::string& puzzle) {
        BacktrackingSolver s;
        for (int i = 0; i < 81; ++i) {
            const char c = puzzle[static_cast<std::size_t>(i)];
            if (c < '1' || c > '9') continue;
            if (!s.CanPlace(i, c - '0')) return std::nullopt;
            s.Place(i, c - '0');
        }
        if (!s.Search()) return std::nullopt;
        std::string solution(81, '.');
        for (int i = 0; i < 81; ++i) solution[static_cast<std::size_t>(i)] = char('0' + s.cell_[i]);
        return solution;
    }

  private:
    // Cell 50 is in row 5, column 5 counted from 0: 50 / 27 * 3 + 5 / 3 = 3 + 1, box 4.
    static int Box(int i) { return (i / 27) * 3 + (i % 9) / 3; }

    unsigned Free(int i) const {
        // The complement also sets bits that are no digits; without the mask DigitCount would
        // count them.
        return ~(row_[i / 9] | column_[i % 9] | box_[Box(i)]) & AllDigits;
    }

    bool CanPlace(int i, int d) const { return cell_[i] == 0 && HasDigit(Free(i), d); }

    void Place(int i, int d) {
        cell_[i] = d;
        row_[i / 9] |= DigitBit(d);
        column_[i % 9] |= DigitBit(d);
        box_[Box(i)] |= DigitBit(d);
    }

    void Clear(int i) {
        const unsigned bit = DigitBit(cell_[i]);
        row_[i / 9] &= ~bit;
        column_[i % 9] &= ~bit;
        box_[Box(i)] &= ~bit;
        cell_[i] = 0;
    }

    bool Search() {
        // A cell has at most 9 free digits, so starting at 10 lets the first empty cell be taken.
        int best = -1, bestCount = 10;
        for (int i = 0; i < 81; ++i) {
            if (cell_[i] != 0) continue;
            const int count = DigitCount(Free(i));
            if (count < bestCount) {
                best = i;
                bestCount = count;
            }
        }
        if (best < 0) return true;
        // A cell with no free digit skips the loop and fails, which sends the caller on to its
        // next digit.
        for (unsigned free = Free(best); free != 0; free &= free - 1) {
            Place(best, LowestDigit(free));
            if (Search()) return true;
            Clear(best);
        }
        return false;
    }

    std::array<int, 81> cell_{};
    std::array<unsigned, 9> row_{}, column_{}, box_{};
};

}  // namespace kz::testing
