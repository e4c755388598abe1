// The ASCII texts a rating produces: the average of cells fixed per sweep and
// the short rating code. The level names are in texts/LevelNames.h.
#pragma once

#include <string>

namespace kz {

// Cells fixed per sweep plus 0.05, in single precision; a rating without any
// sweep counts as one sweep.
float AverageCells(int empties, int sweeps);

// The first three characters of the average written with up to 15 significant
// digits: 2.5 gives "2.5", 3.05 (held as 3.0499999...) gives "3.0".
std::string AverageText(float average);

// The average times ten, truncated: 3.05 gives 30.
int AverageTimesTen(float average);

// "D" + level ("A" for 10) + "R" + rank + "N" + n + "S" + givens, e.g. D5R4N23S26.
std::string FormatRatingCode(int level, int rank, int n, int givens);

}  // namespace kz
