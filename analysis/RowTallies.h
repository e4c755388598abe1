// Where each digit is open once and more than once in every row, and whether
// some cell has exactly one open digit: one pass down the columns, the nine
// rows side by side, four rows at a time with SSE2 where the machine has it.
#pragma once

#include <array>

#include "analysis/TrialBoard.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kz {

// [y]: digit masks of row y.
struct RowTallies {
    std::array<unsigned, 10> once{};
    std::array<unsigned, 10> twice{};
    bool naked = false;
};

// TallyRows one cell at a time, on any machine.
inline RowTallies TallyRowsOneByOne(const OpenDigits& open) {
    RowTallies rows;
    unsigned single = 0;
    for (std::size_t x = 1; x <= 9; ++x) {
        for (std::size_t y = 1; y <= 9; ++y) {
            const unsigned m = open[x][y];
            rows.twice[y] |= rows.once[y] & m;
            rows.once[y] |= m;
            single |= (m & (m - 1)) == 0 ? m : 0u;
        }
    }
    rows.naked = single != 0;
    return rows;
}

#if defined(__SSE2__)

// Rows 1..4 and 5..8 of each column as two vectors, row 9 on its own.
inline RowTallies TallyRows(const OpenDigits& open) {
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi32(1);
    __m128i onceLow = zero, twiceLow = zero, onceHigh = zero, twiceHigh = zero, single = zero;
    unsigned once9 = 0, twice9 = 0, single9 = 0;
    const auto tally = [&](__m128i m, __m128i& once, __m128i& twice) {
        twice = _mm_or_si128(twice, _mm_and_si128(once, m));
        once = _mm_or_si128(once, m);
        const __m128i oneBit = _mm_cmpeq_epi32(_mm_and_si128(m, _mm_sub_epi32(m, ones)), zero);
        single = _mm_or_si128(single, _mm_and_si128(m, oneBit));
    };
    for (std::size_t x = 1; x <= 9; ++x) {
        const unsigned* column = open[x].data();
        tally(_mm_loadu_si128(reinterpret_cast<const __m128i*>(column + 1)), onceLow, twiceLow);
        tally(_mm_loadu_si128(reinterpret_cast<const __m128i*>(column + 5)), onceHigh, twiceHigh);
        const unsigned m = column[9];
        twice9 |= once9 & m;
        once9 |= m;
        single9 |= (m & (m - 1)) == 0 ? m : 0u;
    }
    RowTallies rows;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.once.data() + 1), onceLow);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.once.data() + 5), onceHigh);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.twice.data() + 1), twiceLow);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.twice.data() + 5), twiceHigh);
    rows.once[9] = once9;
    rows.twice[9] = twice9;
    rows.naked = single9 != 0 || _mm_movemask_epi8(_mm_cmpeq_epi32(single, zero)) != 0xFFFF;
    return rows;
}

#else

inline RowTallies TallyRows(const OpenDigits& open) {
    return TallyRowsOneByOne(open);
}

#endif

}  // namespace kz
