// For each unit, the digits that stand or are open in it, and whether some
// empty cell has no open digit: what the dead-end and contradiction tests
// read. One pass down the columns, four cells at a time with SSE2 where the
// machine has it.
#pragma once

#include <array>

#include "analysis/TrialBoard.h"
#include "model/Board.h"
#include "model/DigitBits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kz {

struct BoardScan {
    bool cellWithoutCandidate = false;
    std::array<unsigned, 10> columns{}, rows{}, boxes{};  // digit masks
};

// A cell's digits: the one standing there, or its open digits.
inline unsigned CellDigits(std::int32_t value, unsigned open) {
    return value >= 1 && value <= 9 ? DigitBit(value) : open;
}

// ScanBoard one cell at a time, on any machine.
inline BoardScan ScanBoardOneByOne(const Grid<std::int32_t>& cells, const OpenDigits& open) {
    BoardScan scan;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const unsigned digits = CellDigits(cells[x][y], open[x][y]);
            scan.cellWithoutCandidate =
                scan.cellWithoutCandidate || (cells[x][y] == 0 && open[x][y] == 0);
            scan.columns[x] |= digits;
            scan.rows[y] |= digits;
            scan.boxes[BoxNumber(x, y)] |= digits;
        }
    }
    return scan;
}

#if defined(__SSE2__)

namespace four_cells {

// The digits of four cells: 2^value where 1 <= value <= 9 (built as the
// float 2^value), the open digits elsewhere.
inline __m128i Digits(__m128i values, __m128i open) {
    const __m128i standing = _mm_and_si128(_mm_cmpgt_epi32(values, _mm_setzero_si128()),
                                           _mm_cmplt_epi32(values, _mm_set1_epi32(10)));
    const __m128i power = _mm_slli_epi32(_mm_add_epi32(values, _mm_set1_epi32(127)), 23);
    const __m128i bit = _mm_cvttps_epi32(_mm_castsi128_ps(power));
    return _mm_or_si128(_mm_and_si128(standing, bit), _mm_andnot_si128(standing, open));
}

// Whether one of four cells is empty without an open digit.
inline bool AnyStuck(__m128i values, __m128i open) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i stuck = _mm_and_si128(_mm_cmpeq_epi32(values, zero), _mm_cmpeq_epi32(open, zero));
    return _mm_movemask_epi8(stuck) != 0;
}

}  // namespace four_cells

// Rows 1..4 and 5..8 of each column as two vectors, row 9 on its own; the
// column's three box segments from the cells' digits.
inline BoardScan ScanBoard(const Grid<std::int32_t>& cells, const OpenDigits& open) {
    BoardScan scan;
    __m128i rowsLow = _mm_setzero_si128(), rowsHigh = _mm_setzero_si128();
    bool stuck = false;
    for (int x = 1; x <= 9; ++x) {
        const auto load = [](const auto* from) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        };
        const __m128i valuesLow = load(cells[x].data() + 1), valuesHigh = load(cells[x].data() + 5);
        const __m128i openLow = load(open[x].data() + 1), openHigh = load(open[x].data() + 5);
        stuck = stuck || four_cells::AnyStuck(valuesLow, openLow) ||
                four_cells::AnyStuck(valuesHigh, openHigh) || (cells[x][9] == 0 && open[x][9] == 0);
        std::array<unsigned, 10> digits;
        const __m128i low = four_cells::Digits(valuesLow, openLow);
        const __m128i high = four_cells::Digits(valuesHigh, openHigh);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(digits.data() + 1), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(digits.data() + 5), high);
        digits[9] = CellDigits(cells[x][9], open[x][9]);
        rowsLow = _mm_or_si128(rowsLow, low);
        rowsHigh = _mm_or_si128(rowsHigh, high);
        scan.rows[9] |= digits[9];
        const int stack = (x - 1) / 3;
        for (int band = 0; band < 3; ++band) {
            const unsigned segment = digits[static_cast<std::size_t>(3 * band + 1)] |
                                     digits[static_cast<std::size_t>(3 * band + 2)] |
                                     digits[static_cast<std::size_t>(3 * band + 3)];
            scan.columns[static_cast<std::size_t>(x)] |= segment;
            scan.boxes[static_cast<std::size_t>(3 * band + stack + 1)] |= segment;
        }
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(scan.rows.data() + 1), rowsLow);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(scan.rows.data() + 5), rowsHigh);
    scan.cellWithoutCandidate = stuck;
    return scan;
}

#else

inline BoardScan ScanBoard(const Grid<std::int32_t>& cells, const OpenDigits& open) {
    return ScanBoardOneByOne(cells, open);
}

#endif

}  // namespace kz
