/*
 * Keeps the moves in three parallel arrays with TraceLen as their common length, and the moves
 * taken back in RedoMoves. RedoBoard is a snapshot of the board after the last take-back or redo;
 * the kept moves count only while CellValue still equals it.
 */
#include "model/Trace.h"

namespace kz {
namespace {

constexpr int DroppedOnOverflow = 30;

void ClearTraceFrom(Tables& t, int first) {
    for (int i = first; i <= TraceCapacity; ++i) {
        t.TraceX[i] = 0;
        t.TraceY[i] = 0;
        t.TraceValue[i] = 0;
    }
}

void AppendMove(Tables& t, const TraceMove& move) {
    if (t.TraceLen < TraceCapacity) {
        t.TraceLen += 1;
        t.TraceX[t.TraceLen] = static_cast<std::int8_t>(move.x);
        t.TraceY[t.TraceLen] = static_cast<std::int8_t>(move.y);
        t.TraceValue[t.TraceLen] = static_cast<std::int8_t>(move.value);
    }
    // Compacting right after the append means a trace that reaches 299 entries shrinks at once to
    // 269, so the next move finds room.
    CompactTrace(t);
}

}  // namespace

void TraceRecord(Tables& t, int x, int y, int value) {
    t.RedoMoves.clear();
    AppendMove(t, {x, y, value});
}

void TraceBack(Tables& t) {
    if (t.TraceLen >= 1) {
        // The kept moves belong to the board before this take-back; moves
        // taken back from another board are of no use here.
        if (t.CellValue != t.RedoBoard) t.RedoMoves.clear();
        const int last = t.TraceLen;
        t.RedoMoves.push_back({t.TraceX[last], t.TraceY[last], t.TraceValue[last]});
        t.CellValue[t.TraceX[last]][t.TraceY[last]] = 0;
        // Replaying gives the cell its earlier digit back: after 5 and then 7 in one cell, taking
        // back the 7 empties it and the replay puts the 5 in again.
        for (int i = 1; i <= last - 1; ++i) {
            t.CellValue[t.TraceX[i]][t.TraceY[i]] = t.TraceValue[i];
        }
        t.TraceLen -= 1;
        t.RedoBoard = t.CellValue;
    }
    CompactTrace(t);
}

void TraceRedo(Tables& t) {
    // A board changed since the take-back (a new puzzle, a file read) is not
    // the one the kept moves were taken back from.
    if (t.CellValue != t.RedoBoard) t.RedoMoves.clear();
    if (t.RedoMoves.empty()) return;
    const TraceMove move = t.RedoMoves.back();
    t.RedoMoves.pop_back();
    t.CellValue[move.x][move.y] = move.value;
    // TraceRecord would clear RedoMoves here and end the redo after one step.
    AppendMove(t, move);
    t.RedoBoard = t.CellValue;
}

void CompactTrace(Tables& t) {
    if (t.TraceLen < TraceCapacity) return;
    if (t.TraceLen > DroppedOnOverflow) {
        // The ranges overlap, so the copy must run upwards: entry 31 goes to 1, and 299 to 269.
        for (int i = DroppedOnOverflow + 1; i <= t.TraceLen; ++i) {
            t.TraceX[i - DroppedOnOverflow] = t.TraceX[i];
            t.TraceY[i - DroppedOnOverflow] = t.TraceY[i];
            t.TraceValue[i - DroppedOnOverflow] = t.TraceValue[i];
        }
    }
    t.TraceLen -= DroppedOnOverflow;
    ClearTraceFrom(t, t.TraceLen + 1);
}

// The order of entry is not known from the board, so moves are listed by x, then y. A 9 by 9 board
// gives at most 81 entries, well within TraceCapacity.
void RebuildTrace(Tables& t) {
    int k = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] > 0 && t.InitialSet[x][y] == 0) {
                k += 1;
                t.TraceX[k] = static_cast<std::int8_t>(x);
                t.TraceY[k] = static_cast<std::int8_t>(y);
                t.TraceValue[k] = static_cast<std::int8_t>(t.CellValue[x][y]);
            }
        }
    }
    t.TraceLen = k;
    ClearTraceFrom(t, k + 1);
}

}  // namespace kz
