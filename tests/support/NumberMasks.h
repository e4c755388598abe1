// Masks written as their numbers, for test tables: "159" is bit 1, 5 and 9,
// as in model/DigitBits.h.
#pragma once

#include <string_view>

#include "model/DigitBits.h"

namespace kz::testing {

inline unsigned MaskOf(std::string_view numbers) {
    unsigned mask = 0;
    for (const char c : numbers) mask |= DigitBit(c - '0');
    return mask;
}

}  // namespace kz::testing
