// Counting the digits of a digit mask (bit d for digit d, d = 1..9). A table
// instead of std::popcount: the portable x86-64 baseline has no popcount
// instruction, and the library call it falls back to shows in the hot paths.
#pragma once

#include <array>

namespace kz {

inline constexpr std::array<unsigned char, 1024> DigitCountTable = [] {
    std::array<unsigned char, 1024> table{};
    for (unsigned v = 1; v < table.size(); ++v) {
        table[v] = static_cast<unsigned char>(table[v >> 1] + (v & 1u));
    }
    return table;
}();

// Number of set bits of a mask of bits 0..9.
inline int DigitCount(unsigned mask) { return DigitCountTable[mask & 1023u]; }

}  // namespace kz
