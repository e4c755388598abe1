// The continuation format: the whole working state (board, trace, window
// position, display modes, block map, options, links, file name). It is both
// the settings file read at every start-up and the ".daw" continuation files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/FieldReader.h"
#include "model/Geometry.h"
#include "model/Tables.h"

namespace kz {

inline constexpr const char* ContinuationTag = "Kazumado-WireDataFile";
inline constexpr const char* SettingsFileName = "KazumadoWK.INI";
// Lines a continuation file may have: 291 written with the continued links and
// the empty one after the last line end.
inline constexpr std::size_t ContinuationMaxLines = 292;
// The option string taken when the option line has at most one character; it
// covers positions 1 to 11.
inline constexpr const char* DefaultOptionString = "00111108010";

// The lines of the file for the current state and the window's screen position:
// 175 lines, or 291 when a link slot above 36 is in use.
std::vector<std::string> ContinuationLines(const Tables& t, Point window);

// The main window's screen position as the file stores it, as far as the
// reading got.
struct WindowPlacement {
    std::optional<int> left;
    std::optional<int> top;
};

struct ContinuationTakeOver {
    TakeOverResult result;
    WindowPlacement window;
};

// Takes a continuation file's lines over in the file's order. Nothing changes
// when line 0 is not the tag; a character that is not a digit (or a line that is
// not a number) stops the reading, and what came before it stays taken over.
ContinuationTakeOver TakeOverContinuation(Tables& t, const std::vector<std::string>& lines);

}  // namespace kz
