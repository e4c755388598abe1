// Why a digit is blocked in a cell: the technique that ruled it out and the
// contradictions that placing it would cause. Each finding is one item handed
// to a callback that shows it and answers whether to go on; the board tables
// are put back before an explanation returns.
#pragma once

#include <functional>

#include "analysis/TechniqueExplanation.h"
#include "model/Board.h"
#include "model/Cell.h"

namespace kz {

// One finding: its code (ReasonCodes.h) and the cells, digits and box it names. x, y
// (and x2, y2) are the cells found, not the analysed cell. Items of the
// technique queries (codes 41..54) carry the query's finding.
struct ExplanationItem {
    int code = 0;
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    int d1 = 0;
    int d2 = 0;
    int box = 0;
    TechniqueExplanation technique;

    friend bool operator==(const ExplanationItem&, const ExplanationItem&) = default;
};

// Shows one item, with the board the explanation works on as it stands when
// the item is found; true when the user wants to see the next one.
using ShowExplanationItem = std::function<bool(const ExplanationItem&, const Board& working)>;

// Shows a board as it stands, without analysing it again.
using ShowTrialBoard = std::function<void(const Board&)>;

// A block of value 2..5 of the digit in its empty cell: the blocks are
// rebuilt as they stood below that rank, the subset and fish queries of the
// rank are asked, then the digit is placed and the units without a place,
// cells without candidates and clashing determined moves are listed. Works on
// a copy of the board.
void ExplainTechniqueBlock(const Board& board, CellDigit block, const ShowExplanationItem& show);

// A block of rank 6 or 7 (`rank`, the value of the digit in its empty cell):
// the deep trial that made it (with the driver's high sensitivity) is replayed
// on a copy of the board with colour marks (1 the tried cell, 2 the first pass,
// 3 the second), the replayed board is shown once through `showBoard`, and its
// contradictions are listed.
void ExplainTrialBlock(const Board& board, CellDigit block, int rank, bool highSensitivity,
                       const ShowTrialBoard& showBoard, const ShowExplanationItem& show);

}  // namespace kz
