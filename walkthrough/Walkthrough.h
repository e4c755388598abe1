// The solving walkthrough of a puzzle: the technique driver's path step by
// step, as `kazumado-cli path` runs it, with why each move is forced and what
// closes every other place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/Singles.h"
#include "analysis/TrialBoard.h"
#include "model/Board.h"
#include "texts/BlockItemTexts.h"
#include "texts/ReasonSentences.h"

namespace kz {

// Where a move is the only open place for its digit (a box, column or row by
// its number), or the cell whose only open digit it is (index 0).
struct MoveReason {
    SingleFound unit = SingleFound::Cell;
    int index = 0;

    friend bool operator==(const MoveReason&, const MoveReason&) = default;
};

// A line or box of the board: a fish's base and cover lines, a unit left
// without a place for a digit.
struct BoardUnit {
    UnitKind unit = UnitKind::Row;
    int number = 0;

    friend bool operator==(const BoardUnit&, const BoardUnit&) = default;
};

// An explanation item with the cells it speaks of and the lines its picture
// shades.
struct MarkedItem {
    WordedItem item;
    std::vector<NamedCell> cells;
    std::vector<BoardUnit> shaded;
};

// One item of a block's explanation once, in a plain sentence.
struct BlockReason {
    MarkedItem marked;
    std::string sentence;
};

struct PlacedDigit {
    int x = 0;
    int y = 0;
    int digit = 0;

    friend bool operator==(const PlacedDigit&, const PlacedDigit&) = default;
};

// A deep trial as the board window replays it: the tried digit, the digits
// of each pass (the cells the replay marks light blue, then pink, in reading
// order) and the contradictions it lists, each with the cells it names (the
// emptied cell, the empty cells of the unit without a place, the two cells
// holding the same digit); the replayed board and its candidates for the picture.
struct TrialReplay {
    int x = 0;
    int y = 0;
    int digit = 0;
    int rank = 0;
    std::vector<std::vector<PlacedDigit>> passes;
    std::vector<MarkedItem> contradictions;
    std::string board;
    OpenDigits open{};
};

// A digit closed in a cell, with its block value on the board before the
// step and, for values 2..7, the items of its explanation and the distinct
// ones in sentences; for values 6 and 7 the trial.
struct ClosedPlace {
    int x = 0;
    int y = 0;
    int digit = 0;
    int rank = 0;
    std::vector<WordedItem> items;
    std::vector<BlockReason> reasons;
    std::optional<TrialReplay> trial;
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

// Where the techniques run out (rank 8): the position, its solutions counted
// to 2 and the solution when there is exactly one.
struct RoadEnd {
    std::string board;
    int solutions = 0;
    std::string solution;
};

struct Walkthrough {
    std::vector<WalkStep> steps;
    std::string solved;  // the final board
    int maxRank = 0;
    std::optional<RoadEnd> end;
};

// Walks the board from where it stands until it is full, the driver reaches
// rank 8 or nothing is placed, placing every move of each step (the first
// move for a cell winning); the board is left as the walk ends.
Walkthrough WalkThrough(Board& board, bool highSensitivity);

}  // namespace kz
