// Bands: the three lines (or positions along a line) 1..3, 4..6 and 7..9
// that one row or column of boxes spans. Masks follow model/DigitBits.h: bit
// p for line or position p.
#pragma once

namespace kz {

// The band 0..2 of a line or position 1..9.
inline constexpr int BandOf(int lineOrPosition) {
    return (lineOrPosition - 1) / 3;
}

// The three lines or positions of band 0..2 as a mask.
inline constexpr unsigned BandBits(int band) {
    return 0xEu << (3 * band);
}

}  // namespace kz
