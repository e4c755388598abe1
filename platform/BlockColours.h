// The colours of the blocks by rank and of the cells' colour marks, shared by
// everything that draws a board: the board window's block bars, rank legend
// and marks, and the walkthrough's board pictures.
#pragma once

#include "platform/Colour.h"

namespace kz {

inline constexpr Rgb OrangeBlock{0xFF, 0xA0, 0x00};
inline constexpr Rgb GrayBlock{0xA0, 0xA0, 0xA0};
inline constexpr Rgb PinkMark{0xFF, 0xC0, 0xFF};
inline constexpr Rgb YellowGreenMark{0x80, 0xFF, 0x80};

// Colour of a block of BaseBlockMap value 1..7; white for anything else.
inline Rgb BlockColour(int value) {
    switch (value) {
        case 1:
            return GrayBlock;
        case 2:
            return clBlue;
        case 3:
            return clAqua;
        case 4:
            return clFuchsia;
        case 5:
            return clRed;
        case 6:
            return clLime;
        case 7:
            return OrangeBlock;
        default:
            return clWhite;
    }
}

// Background of a colour mark 1..4 (the trial replay's 1 tried cell, 2 first
// pass, 3 second pass); white for none.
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
