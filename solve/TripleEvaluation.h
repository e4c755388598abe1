// One try of the question generator: three digits written into three pattern
// cells, judged by how much of the board logic then fills.
#pragma once

#include <array>

#include "analysis/TrialBoard.h"
#include "model/Board.h"
#include "solve/QuestionGenerator.h"

namespace kz {

// What every try of one triple starts from.
struct TripleStart {
    // Cells A, B, C as (x, y).
    std::array<int, 3> xs{};
    std::array<int, 3> ys{};
    // The basic blocks of the board without the triple, all nine digits
    // blocked in A, B and C, and the digits they leave open.
    DigitMap<std::int32_t> blocks{};
    OpenDigits open{};
    // The cells as every try begins: the pattern's digits, A, B and C empty.
    Grid<std::int32_t> cells{};
};

// Takes back what a try filled: the cells as the tries began, with A, B and C
// as they stand.
void ClearTry(Board& t, const TripleStart& start);

// Plays the logic on the board whose pattern cells hold the combination:
// singles and pointing until nothing moves, the dead-end test, and for the
// technique modes the technique step, back to the singles whenever it gave a
// move. Begins with ClearTry. Returns the number of non-pattern cells filled,
// or -1 when the logic
// contradicted itself or left a dead end. `techniqueMoves` tells whether the
// technique step gave a move. Leaves the filled cells as the logic left them,
// and in the technique modes the block maps too; the basic mode plays on the
// open digits alone and leaves the maps alone.
int PlayLogic(Board& t, GenerationMode mode, const GenerationOptions& options,
              const TripleStart& start, bool& techniqueMoves);

// True when no entry of BaseBlockMap or WazaBlockMap exceeds 2 (TechniqueL) or
// 3 (TechniqueH): the logic got by without a technique.
bool TooEasy(const Board& t, GenerationMode mode);

}  // namespace kz
