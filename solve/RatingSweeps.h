// Solving a question the way a person would, sweep by sweep, and counting what
// each sweep needed.
#pragma once

#include <functional>

#include "model/Board.h"
#include "solve/RatingTally.h"

namespace kz {

// Fills the board with determined moves, one sweep at a time: the easiest
// singles of the basic blocks, the singles that the pointing blocks reveal
// (their kinds raised by PointingKindShift), and, when neither gives a move,
// the moves of the technique driver. Stops when the board is full or a sweep
// finds nothing. Sets MaxWazaRank to 1 on entry; leaves every deduction in
// CellValue. Asks `stopRequested`, when given, before every sweep: true ends
// the sweeps there, with `stopped` set.
RatingTally SweepQuestion(Board& t, bool highSensitivity,
                          const std::function<bool()>& stopRequested = {});

}  // namespace kz
