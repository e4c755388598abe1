// Puzzles several tests share, as 81-character lines: rows top to bottom,
// '.' for an empty cell.
#pragma once

#include <string>

namespace kz::testing {

// A well-known puzzle that singles solve, and its solution.
inline const std::string ClassicPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline const std::string ClassicSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A puzzle from the public collections with one solution, and that solution.
inline const std::string UniquePuzzle =
    "2.6..83.9..1..2...7....4.12942.6.......4.7.......8.42362.7....4...2..5..3.98..2.6";
inline const std::string UniqueSolution =
    "256178349431692758798354612942563187183427965567981423625719834874236591319845276";

// A puzzle with exactly two solutions.
inline const std::string TwoSolutionPuzzle =
    ".39...12....9.7...8..4.1..6.42...79...........91...54.5..1.9..3...8.5....14...87.";

// Row 1 holds 1-6, and the 7s of rows 4 and 7 leave the 7 of row 1 one place.
inline const std::string RowOfSix = "123456..." + std::string(18, '.') + ".......7." +
                                    std::string(18, '.') + "........7" + std::string(18, '.');

// A hard puzzle of 17 givens with one solution.
inline const std::string HardPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

}  // namespace kz::testing
