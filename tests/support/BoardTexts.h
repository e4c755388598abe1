// The texts tests compare boards and solutions by.
#pragma once

#include <cstdint>
#include <string>

#include "model/BoardText.h"
#include "solve/SolutionCounter.h"

namespace kz::testing {

// The 81 digits of a solution, '0' for an empty cell.
inline std::string DigitsText(const CellDigits& cells) {
    std::string text;
    for (std::uint8_t d : cells) text.push_back(static_cast<char>('0' + d));
    return text;
}

// The cells of a grid as BoardString writes a board's.
inline std::string GridText(const Grid<std::int32_t>& g) {
    Board t;
    t.CellValue = g;
    return BoardString(t);
}

}  // namespace kz::testing
