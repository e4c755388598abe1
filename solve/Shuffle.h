// Board transforms that keep a question equivalent: a random shuffle of bands,
// lines, digits and the diagonal, and the exchange of two digits chosen by colour
// marks.
#pragma once

#include <array>

#include "model/Board.h"
#include "model/Random.h"

namespace kz {

// Positions 1..9 in a shuffled order, index 0 unused: bands and the lines
// within each band are permuted, never left as they are.
using IndexMap = std::array<int, 10>;

// One index map from four fresh draws (bands first, then band 1, 2, 3).
IndexMap DrawIndexMap(RandomSource& random);

// Moves CellValue, InitialSet and CheckMark together through random band and
// line permutations of both indices, relabels the digits and transposes one time
// in two; frees every link. Reseeds first. Neither redraws nor touches the trace.
void ShuffleBoard(Board& t, RandomSource& random);

// Swaps the digit of the cell marked 1 with the digit of the cell marked 2 over
// the whole board, givens included. Does nothing and returns false unless
// exactly one cell carries each mark and both cells hold a digit.
bool ExchangeDigits(Board& t);

}  // namespace kz
