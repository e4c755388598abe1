// The move trace: every digit typed into or cleared from a cell, so that the
// back trace can undo moves one by one and the redo bring them again until a
// new move is entered. When it fills up the oldest 30 moves go.
#pragma once

#include "model/Tables.h"

namespace kz {

// Appends the move "cell (x, y) received value" (0 records a clearing); a new
// move drops the moves kept for the redo.
void TraceRecord(Tables& t, int x, int y, int value);

// Undoes the latest move: empties its cell and replays every earlier move. The
// move is kept for TraceRedo.
void TraceBack(Tables& t);

// Enters again the move taken back last, when the board is still the one it
// was taken back from; otherwise drops the moves kept.
void TraceRedo(Tables& t);

// Drops the oldest 30 moves once the trace has reached TraceCapacity.
void CompactTrace(Tables& t);

// Makes the trace the list of entered (non-given) digits, column by column.
void RebuildTrace(Tables& t);

}  // namespace kz
