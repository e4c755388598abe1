// Where a digit is open in each of the 27 units (columns, rows, boxes), as
// one 16-bit lane of positions per unit, padded to 32 lanes, and which units
// are left with no place or one place once some positions are taken away.
// The lanes are read 8 at a time with SSE2 where the machine has it.
#pragma once

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kz {

using UnitLanes = std::array<std::uint16_t, 32>;

// Bit `unit` set for each of the units 0..26 whose lane has that many places.
struct LanesLeft {
    std::uint32_t none = 0;
    std::uint32_t one = 0;
};

// The units left without a place and with one place in `positions` once the
// positions of `taken` are taken away, one lane at a time, on any machine.
inline LanesLeft CountLanesLeftOneByOne(const UnitLanes& positions, const UnitLanes& taken) {
    LanesLeft left;
    for (unsigned unit = 0; unit < 27; ++unit) {
        const unsigned open = positions[unit] & ~unsigned{taken[unit]} & 0xFFFFu;
        left.none |= std::uint32_t{open == 0} << unit;
        left.one |= std::uint32_t{open != 0 && (open & (open - 1)) == 0} << unit;
    }
    return left;
}

#if defined(__SSE2__)

namespace sixteen_lanes {

inline constexpr std::uint32_t UnitBits = (1u << 27) - 1;

// Sixteen lanes: one bit per lane with no place, and one per lane with at
// most one place.
inline void CountSixteen(const std::uint16_t* positions, const std::uint16_t* taken,
                         std::uint32_t& none, std::uint32_t& atMostOne) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(1);
    const auto open = [&](int half) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(positions + 8 * half));
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(taken + 8 * half));
        return _mm_andnot_si128(t, p);
    };
    const __m128i low = open(0), high = open(1);
    const auto empty = [&](__m128i lanes) { return _mm_cmpeq_epi16(lanes, zero); };
    const auto small = [&](__m128i lanes) {
        return _mm_cmpeq_epi16(_mm_and_si128(lanes, _mm_sub_epi16(lanes, ones)), zero);
    };
    none = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(empty(low), empty(high))));
    atMostOne =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(small(low), small(high))));
}

}  // namespace sixteen_lanes

// CountLanesLeftOneByOne, eight lanes at a time.
inline LanesLeft CountLanesLeft(const UnitLanes& positions, const UnitLanes& taken) {
    std::uint32_t noneLow, smallLow, noneHigh, smallHigh;
    sixteen_lanes::CountSixteen(positions.data(), taken.data(), noneLow, smallLow);
    sixteen_lanes::CountSixteen(positions.data() + 16, taken.data() + 16, noneHigh, smallHigh);
    const std::uint32_t none = (noneLow | noneHigh << 16) & sixteen_lanes::UnitBits;
    const std::uint32_t atMostOne = (smallLow | smallHigh << 16) & sixteen_lanes::UnitBits;
    return {none, atMostOne & ~none};
}

#else

inline LanesLeft CountLanesLeft(const UnitLanes& positions, const UnitLanes& taken) {
    return CountLanesLeftOneByOne(positions, taken);
}

#endif

}  // namespace kz
