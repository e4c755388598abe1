// The working-environment file (".dat"): the board only, the digits, which of
// them are givens, and the colour marks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/FieldReader.h"
#include "model/Tables.h"

namespace kz {

inline constexpr const char* WorkingFileTag = "数独Working環境File";
// Lines a working file may have: 40 written and the empty one after the last line end.
inline constexpr std::size_t WorkingFileMaxLines = 42;

// The 40 lines of the file for the current tables.
std::vector<std::string> WorkingFileLines(const Tables& t);

// Takes a working file's lines over: the board tables, then a trace rebuilt from
// them, no links, both display modes off (and so
// marked in the View menu) and the technique ranks reset.
// PanelSize is not touched. Nothing changes when the tag, the size line or any
// board character is wrong.
TakeOverResult TakeOverWorkingFile(Tables& t, const std::vector<std::string>& lines);

}  // namespace kz
