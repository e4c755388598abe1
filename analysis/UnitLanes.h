// Where a digit is open in each of the 27 units (columns, rows, boxes), as
// one 16-bit lane of positions per unit, padded to 32 lanes, and which units
// are left with no place or one place once some positions are taken away.
// The lanes are read 8 at a time with SSE2 where the machine has it.
#pragma once

#include <array>
#include <cstdint>

namespace kz {

using UnitLanes = std::array<std::uint16_t, 32>;

// Bit `unit` set for each of the units 0..26 whose lane has that many places.
struct LanesLeft {
    std::uint32_t none = 0;
    std::uint32_t one = 0;
};

// The units left without a place and with one place in `positions` once the
// positions of `taken` are taken away.
LanesLeft CountLanesLeft(const UnitLanes& positions, const UnitLanes& taken);

// The same, one lane at a time, on any machine.
LanesLeft CountLanesLeftOneByOne(const UnitLanes& positions, const UnitLanes& taken);

}  // namespace kz
