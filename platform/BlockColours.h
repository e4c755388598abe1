// The colours of the blocks by rank, shared by everything that draws a board:
// the board window's block bars and rank legend, and the walkthrough's board
// pictures.
#pragma once

#include "platform/Colour.h"

namespace kz {

inline constexpr Rgb OrangeBlock{0xFF, 0xA0, 0x00};
inline constexpr Rgb GrayBlock{0xA0, 0xA0, 0xA0};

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

}  // namespace kz
