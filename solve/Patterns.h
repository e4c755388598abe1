// Random symmetric patterns of given cells for the question generator. A
// pattern cell holds the digit 1 and is a given; the number of cells lies in
// 20..27, or 28..35 with more givens. No pattern leaves a band or stack with
// two empty lines, and with uniform patterns asked for, unevenly spread
// patterns are drawn again (CheckUniformity).
#pragma once

#include <functional>

#include "model/Board.h"
#include "model/Random.h"

namespace kz {

enum class PatternKind {
    Rotational90,   // a quarter turned four times around the centre box
    Rotational180,  // every cell with its image through the centre
    MirroredOne,    // one mirror axis: a centre line or a diagonal
    MirroredTwo,    // two mirror axes: both centre lines or both diagonals
};

// The choices of the options dialog that shape a pattern.
struct PatternOptions {
    // 28..35 cells instead of 20..27.
    bool moreGivens = false;
    // Unevenly spread patterns are drawn again.
    bool uniform = false;
};

// Clears the board and leaves one pattern of `kind` on it; returns its number
// of cells. Reseeds before every draw. What a new pattern does to the window
// (modes, cursor, file name, estimate) is the caller's.
int MakePattern(Board& t, RandomSource& random, PatternKind kind, const PatternOptions& options);

// True when the givens on the board are spread evenly enough over rows, columns
// and boxes for the `attempt`-th uneven draw: the allowed spread grows by one
// every 20000 attempts, and is one more for patterns of more givens. A board
// of 17 givens or fewer always passes.
bool CheckUniformity(const Board& t, int attempt, bool moreGivens);

// Told the size of each pattern once it is on the board; true asks for another.
using PatternShown = std::function<bool(int cells)>;

// The placement commands: one pattern after another until `shown` answers false.
void PlaceRotational90(Board& t, RandomSource& random, const PatternOptions& options,
                       const PatternShown& shown);
void PlaceRotational180(Board& t, RandomSource& random, const PatternOptions& options,
                        const PatternShown& shown);
enum class MirrorKind { L2 = 1, L4 = 2 };  // one mirror axis, two
void PlaceMirrored(Board& t, RandomSource& random, MirrorKind kind, const PatternOptions& options,
                   const PatternShown& shown);

}  // namespace kz
