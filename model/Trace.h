// The move trace: every digit typed into or cleared from a cell, so that the
// back trace can undo moves one by one. When it fills up the oldest 30 moves go.
#pragma once

#include "model/Tables.h"

namespace kz {

// Appends the move "cell (x, y) received value" (0 records a clearing).
void TraceRecord(Tables& t, int x, int y, int value);

// Undoes the latest move: empties its cell and replays every earlier move.
void TraceBack(Tables& t);

// Drops the oldest 30 moves once the trace has reached TraceCapacity.
void CompactTrace(Tables& t);

// Makes the trace the list of entered (non-given) digits, column by column.
void RebuildTrace(Tables& t);

}  // namespace kz
