/*
 * Produces the numbers and short texts that describe a rating. AverageCells adds the rounding
 * offset once, and AverageText and AverageTimesTen then merely cut off digits, so both expect its
 * result rather than a plain quotient.
 */
#include "solve/RatingText.h"

#include <array>
#include <charconv>

#include "solve/RatingScore.h"

namespace kz {

float AverageCells(int empties, int sweeps) {
    const int counted = sweeps == 0 ? 1 : sweeps;
    return static_cast<float>(static_cast<double>(empties) / counted + 0.05);
}

std::string AverageText(float average) {
    std::array<char, 32> buffer{};
    // to_chars writes no terminating zero, so the returned end pointer bounds the string.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                   static_cast<double>(average), std::chars_format::general, 15)
                         .ptr;
    return std::string(buffer.data(), end).substr(0, 3);
}

int AverageTimesTen(float average) {
    // A float times ten is exact in double, so only the truncation rounds.
    return static_cast<int>(static_cast<double>(average) * 10.0);
}

std::string FormatRatingCode(int level, int rank, int n, int givens) {
    // The letter keeps the level one character wide: level 10, rank 6, 18 and 24 givens give
    // DAR6N18S24.
    const std::string levelText = level == LevelHardest ? "A" : std::to_string(level);
    return "D" + levelText + "R" + std::to_string(rank) + "N" + std::to_string(n) + "S" +
           std::to_string(givens);
}

}  // namespace kz
