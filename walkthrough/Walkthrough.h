// The solving walkthrough of a puzzle: the technique driver's path step by
// step, as `kazumado-cli path` runs it, with why each move is forced and what
// closes every other place.
#pragma once

#include <string>
#include <vector>

#include "analysis/Singles.h"
#include "analysis/TrialBoard.h"
#include "model/Board.h"
#include "texts/BlockItemTexts.h"

namespace kz {

// Where a move is the only open place for its digit (a box, column or row by
// its number), or the cell whose only open digit it is (index 0).
struct MoveReason {
    SingleFound unit = SingleFound::Cell;
    int index = 0;

    friend bool operator==(const MoveReason&, const MoveReason&) = default;
};

// A digit closed in a cell, with its block value on the board before the
// step and, for values 2..7, the items of its explanation.
struct ClosedPlace {
    int x = 0;
    int y = 0;
    int digit = 0;
    int rank = 0;
    std::vector<WordedItem> items;
};

struct WalkMove {
    int x = 0;
    int y = 0;
    int digit = 0;
    int kind = 0;
    MoveReason why;
    // For a unit: the move's digit in each other empty cell of the unit; for
    // a cell: each other digit of the cell.
    std::vector<ClosedPlace> blocks;
};

struct WalkStep {
    int rank = 0;
    std::string board;  // 81 characters, before the step
    OpenDigits open{};  // the candidates after the driver's run
    std::vector<WalkMove> moves;
};

struct Walkthrough {
    std::vector<WalkStep> steps;
    std::string solved;  // the final board
    int maxRank = 0;
};

// Walks the board from where it stands until it is full, the driver reaches
// rank 8 or nothing is placed, placing every move of each step (the first
// move for a cell winning); the board is left as the walk ends.
Walkthrough WalkThrough(Board& board, bool highSensitivity);

}  // namespace kz
