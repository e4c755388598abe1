// Block maps: for each digit and cell, whether the digit is ruled out there.
// A digit not blocked in an empty cell is a candidate of that cell.
#pragma once

#include "model/Board.h"
#include "model/DigitBits.h"

namespace kz {

// Box coordinates of a cell, each 1..3.
struct BoxCoords {
    int bx = 0;
    int by = 0;
};

// Rebuilds BaseBlockMap from CellValue by the basic rule (value 1 only).
void ComputeBaseBlocks(Board& t);

// Adds the blocks caused by digit d just written into (x, y); never clears one.
void MarkPlacement(Board& t, int x, int y, int d);

// Flags of the digits standing in the column, row or box of (x, y).
DigitFlags SeenDigits(const Board& t, int x, int y);

BoxCoords BoxOfCell(int x, int y);

// Copies technique blocks of ranks 2..r from WazaBlockMap into BaseBlockMap.
void MergeTechniqueBlocks(Board& t, int r);

}  // namespace kz
