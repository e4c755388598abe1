// Fitting UTF-8 text into a fixed number of character places.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kz {

// The first `places` characters of `text`, padded with spaces to `places`.
std::string FitToWidth(std::string_view text, int places);

// The width of `text` in the half-width cells of a fixed-pitch face: one for
// ASCII and half-width katakana, two for every other character.
int CellsOf(std::string_view text);

// `text` in lines of at most `cells` cells, broken after the last space that
// fits (or inside a word longer than a line); a text that fits, or an empty
// one, is one line as it is.
std::vector<std::string> WrapToCells(std::string_view text, int cells);

}  // namespace kz
