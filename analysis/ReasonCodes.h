// The codes of what a contradiction test found and of the findings the
// explanation queries return.
#pragma once

#include <array>
#include <span>

#include "model/Cell.h"

namespace kz {

inline constexpr int ReasonNone = 0;
inline constexpr int ReasonMoveClash = 1;       // a played move met a cell holding another digit
inline constexpr int ReasonAllBlocked = 11;     // an empty cell without candidates
inline constexpr int ReasonCellTwice = 21;      // one cell determined to two digits
inline constexpr int ReasonColumnTwice = 22;    // a digit twice in a column
inline constexpr int ReasonRowTwice = 23;       // a digit twice in a row
inline constexpr int ReasonBoxTwice = 24;       // a digit twice in a box
inline constexpr int ReasonColumnNoPlace = 31;  // a digit has no place left in a column
inline constexpr int ReasonRowNoPlace = 32;     // ... in a row
inline constexpr int ReasonBoxNoPlace = 33;     // ... in a box
inline constexpr int ReasonSubsetRow = 41;      // a subset in the cell's row
inline constexpr int ReasonSubsetColumn = 42;   // ... in its column
inline constexpr int ReasonSubsetBox = 43;      // ... in its box
inline constexpr int ReasonFishColumns = 51;    // SwordFish or JellyFish on columns
inline constexpr int ReasonFishRows = 52;       // ... on rows
inline constexpr int ReasonFinnedFishColumns = 53;  // finned SwordFish on columns
inline constexpr int ReasonFinnedFishRows = 54;     // ... on rows

// What a contradiction test found: the code of its last finding, ReasonNone
// when there was none, and what that finding names. An empty cell without
// candidates, or a cell determined to two digits: that cell. A digit twice in
// a unit: the digit and its two cells. A digit without a place: the digit and
// the unit's number (its column, row or box by the code).
struct Contradiction {
    int code = ReasonNone;
    int digit = 0;
    int unit = 0;
    std::array<Cell, 2> cells{};
    int cellCount = 0;

    bool Found() const { return code != ReasonNone; }
    std::span<const Cell> Cells() const {
        return {cells.data(), static_cast<std::size_t>(cellCount)};
    }
};

}  // namespace kz
