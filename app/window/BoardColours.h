// Colours of the board window; the block colours are shared with the
// walkthrough (platform/BlockColours.h).
#pragma once

#include "platform/BlockColours.h"

namespace kz {

inline constexpr Rgb PinkMark{0xFF, 0xC0, 0xFF};
inline constexpr Rgb YellowGreenMark{0x80, 0xFF, 0x80};

// Background of a colour mark 1..4; white for none.
inline Rgb MarkColour(int mark) {
    switch (mark) {
        case 1:
            return clYellow;
        case 2:
            return clAqua;
        case 3:
            return PinkMark;
        case 4:
            return YellowGreenMark;
        default:
            return clWhite;
    }
}

}  // namespace kz
