// Colours as red, green and blue bytes, with the toolkit colour names the
// drawing code uses.
#pragma once

#include <cstdint>

namespace kz {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb clBlack{0x00, 0x00, 0x00};
inline constexpr Rgb clWhite{0xFF, 0xFF, 0xFF};
inline constexpr Rgb clRed{0xFF, 0x00, 0x00};
inline constexpr Rgb clGreen{0x00, 0x80, 0x00};
inline constexpr Rgb clLime{0x00, 0xFF, 0x00};
inline constexpr Rgb clBlue{0x00, 0x00, 0xFF};
inline constexpr Rgb clAqua{0x00, 0xFF, 0xFF};
inline constexpr Rgb clFuchsia{0xFF, 0x00, 0xFF};
inline constexpr Rgb clYellow{0xFF, 0xFF, 0x00};
inline constexpr Rgb clGray{0x80, 0x80, 0x80};
inline constexpr Rgb clSilver{0xC0, 0xC0, 0xC0};
// The menu background of the desktop; a light neutral grey stands in for it.
inline constexpr Rgb clMenu{0xF0, 0xF0, 0xF0};

}  // namespace kz
