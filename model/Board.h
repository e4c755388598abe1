// A board as the engines see it: the cells, the block maps, the determined
// moves, the links (its LinkStore) and the ranks the technique driver reached. The engines
// work on a Board and nothing else of the program's state, so an engine that
// needs scratch space copies the board it was given. All tables are 1-based;
// index 0 exists only so that the 1-based indices can be used unchanged. 9x9
// tables are [x][y] (column first), 9x9x9 maps are [d][x][y] (digit first).
#pragma once

#include <array>
#include <cstdint>

namespace kz {

// A 9x9 table indexed [x][y], x and y 1..9.
template <class T>
using Grid = std::array<std::array<T, 10>, 10>;

// A 9x9x9 map indexed [d][x][y], d, x and y 1..9.
template <class T>
using DigitMap = std::array<Grid<T>, 10>;

// Digit flags indexed 1..9: 1 = present, 0 = absent.
using DigitFlags = std::array<int, 10>;

inline constexpr int FixedMoveCapacity = 200;
inline constexpr int WireSlots = 150;
// The estimated solving time in minutes when there is none.
inline constexpr int NoEstimate = 999;

// One link: the cells it joins and how it is drawn; every field is one digit.
struct WireRecord {
    std::int8_t FromX = 0;
    std::int8_t FromY = 0;
    std::int8_t ToX = 0;
    std::int8_t ToY = 0;
    std::int8_t Colour = 0;
    std::int8_t LineStyle = 0;
    std::int8_t LineWidth = 0;
    std::int8_t Shape = 0;
};

// The link store: slots 1..WireSlots, each free (0) or labelled with the digit
// of its link, the slot's record, and the slot last written or chosen.
struct LinkStore {
    std::array<std::int8_t, WireSlots + 1> WireUsed{};
    std::array<WireRecord, WireSlots + 1> WireRec{};
    int CurrentWire = 0;
};

struct Board : LinkStore {
    Grid<std::int32_t> CellValue{};
    Grid<std::int32_t> InitialSet{};
    Grid<std::int32_t> CheckMark{};
    DigitMap<std::int32_t> BaseBlockMap{};
    DigitMap<std::int32_t> WazaBlockMap{};

    // Determined-move list, entries 1..FixedMoveCapacity.
    std::array<std::int32_t, FixedMoveCapacity + 1> FixedMoveValue{};
    std::array<std::int32_t, FixedMoveCapacity + 1> FixedMoveX{};
    std::array<std::int32_t, FixedMoveCapacity + 1> FixedMoveY{};
    std::array<std::int32_t, FixedMoveCapacity + 1> FixedMoveKind{};
    int FixedMoveCount = 0;

    // The rank the technique driver stopped at, the highest it reached and the
    // placements of the last exhaustive search.
    int WazaRank = 0;
    int MaxWazaRank = 0;
    int PlacementCount = 0;
};

}  // namespace kz
