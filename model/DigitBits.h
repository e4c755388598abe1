// The one vocabulary for digits and cells. A set of digits (or of the items
// 1..9 of a unit) is a mask with bit d for digit d; bit 0 is never set, so a
// digit is its own shift and no -1 is needed anywhere.
//
// The digit count uses a table instead of std::popcount: the portable x86-64
// baseline has no popcount instruction, and the library call it falls back to
// shows in the hot paths.
#pragma once

#include <array>
#include <bit>

#include "model/Board.h"

namespace kz {

// Digits 1..9, bits 1..9.
inline constexpr unsigned AllDigits = 0x3FEu;

inline constexpr unsigned DigitBit(int d) {
    return 1u << d;
}

inline constexpr bool HasDigit(unsigned mask, int d) {
    return (mask >> d & 1u) != 0;
}

inline constexpr std::array<unsigned char, 1024> DigitCountTable = [] {
    std::array<unsigned char, 1024> table{};
    for (unsigned v = 1; v < table.size(); ++v) {
        table[v] = static_cast<unsigned char>(table[v >> 1] + (v & 1u));
    }
    return table;
}();

// Number of set bits of a mask of bits 0..9.
inline int DigitCount(unsigned mask) {
    return DigitCountTable[mask & 1023u];
}

// The smallest digit of a mask that is not empty.
inline int LowestDigit(unsigned mask) {
    return std::countr_zero(mask);
}

// Box number 1..9 in reading order.
inline constexpr int BoxNumber(int x, int y) {
    return 3 * ((y - 1) / 3) + (x - 1) / 3 + 1;
}

// The candidates of (x, y) as a digit mask: the digits not blocked in
// BaseBlockMap; 0 for a filled cell.
inline unsigned CandidateMask(const Board& t, int x, int y) {
    if (t.CellValue[x][y] != 0) return 0;
    unsigned mask = 0;
    for (int d = 1; d <= 9; ++d) mask |= static_cast<unsigned>(t.BaseBlockMap[d][x][y] == 0) << d;
    return mask;
}

// True when no cell of the board is empty.
inline bool BoardFull(const Grid<std::int32_t>& cells) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (cells[x][y] == 0) return false;
        }
    }
    return true;
}

// Writes the moves of the determined-move list into their empty cells; when
// two moves name one cell, the first wins. Returns how many cells were filled.
inline int PlaceDeterminedMoves(Board& t) {
    int placed = 0;
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        std::int32_t& cell = t.CellValue[t.FixedMoveX[i]][t.FixedMoveY[i]];
        if (cell != 0) continue;
        cell = t.FixedMoveValue[i];
        ++placed;
    }
    return placed;
}

}  // namespace kz
