// Board pictures as inline SVG in the board window's look: a step's board,
// a deep trial's replay, the position where the techniques run out and its
// solution, and the legend's cell with every candidate in its place.
#pragma once

#include <string>
#include <vector>

#include "platform/Colour.h"
#include "walkthrough/Walkthrough.h"

namespace kz {

inline constexpr Rgb GivenBackground{0xF0, 0xF0, 0xF0};
// The lines a reason or a contradiction speaks of.
inline constexpr Rgb ShadedLine{0xFF, 0xF4, 0xB0};

// "#RRGGBB".
std::string HexColour(Rgb colour);

// A cell's background: the given grey or a colour mark of the replay.
struct CellFill {
    NamedCell cell;
    Rgb colour;
};

// What one picture shows. Bars and dots are drawn in the candidates' places.
struct BoardPicture {
    std::string digits;  // 81 characters
    OpenDigits open{};   // the candidates drawn
    std::vector<CellFill> fills;
    std::vector<BoardUnit> shaded;
    std::vector<NamedCell> outlined;
    std::vector<ClosedPlace> bars;
    std::vector<PlacedDigit> dots;
    // Digits of `digits` not among these are drawn in the solution's colour.
    std::string shownPlain;
};

// The font size of the candidates, in the picture's units (a cell is 48).
inline constexpr int CandidateFontSize = 15;
// The picture's side in its units.
inline constexpr int BoardPictureSide = 9 * 48 + 2 * 7;

std::string BoardPictureSvg(const BoardPicture& picture);

// The givens of `puzzle` (81 characters) on grey.
std::vector<CellFill> GivenFills(const std::string& puzzle);

// The board before the step: the givens on grey, the digits, the candidates
// the driver left, the blocks that force the step's moves as bars in their
// rank's colour, a red dot on each move, and the cells and lines the reasons
// of the blocks of ranks 2..5 speak of.
std::string StepBoardSvg(const std::string& puzzle, const WalkStep& step);

// The replayed trial: the tried cell yellow, the passes light blue and pink,
// the contradictions' cells outlined and their units shaded.
std::string TrialBoardSvg(const std::string& puzzle, const TrialReplay& trial);

// The position reached with its solution's digits in blue.
std::string SolutionBoardSvg(const std::string& puzzle, const RoadEnd& end);

// One cell, larger, with every candidate 1..9 in its place.
std::string CandidateKeySvg();

}  // namespace kz
