// The part both file formats share: lines 1 to 37 with the panel size and the
// three board tables, one screen row per line (x = 1..9 as nine digits).
#pragma once

#include <string>
#include <vector>

#include "model/FieldReader.h"
#include "model/Tables.h"

namespace kz {

inline constexpr int PanelSizeLine = 4;
inline constexpr int CellValueLine = 6;  // row y is line CellValueLine + y
inline constexpr int InitialSetLine = 17;
inline constexpr int CheckMarkLine = 28;

// One character per value 0..9. The program's tables only ever hold single
// digits there; anything else is written as 0 so that the file stays readable.
char DigitCharacter(int value);

// Appends lines 1..37.
void AppendBoardSection(const Tables& t, std::vector<std::string>& lines);

// Takes CellValue, InitialSet and CheckMark over, table by table, row by row:
// CellValue takes any digit, InitialSet 0..1 and CheckMark 0..4, any other
// digit gives 0. False when a character stopped the reading.
bool TakeOverBoard(Tables& t, FieldReader& r);

}  // namespace kz
