// One cell of the board, column x and row y (1..9), and the indices other
// layouts give it: the solution counter's row-major index and the quiet
// board's column-major index and packed byte.
#pragma once

namespace kz {

struct Cell {
    int x = 0;
    int y = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// A digit in a cell: a candidate, a trial or a move.
struct CellDigit {
    Cell cell;
    int digit = 0;

    friend bool operator==(const CellDigit&, const CellDigit&) = default;
};

// The solution counter's index 0..80, row by row.
constexpr int CounterIndex(Cell c) {
    return 9 * (c.y - 1) + c.x - 1;
}

// The cell at the solution counter's index 0..80.
constexpr Cell CellAtCounterIndex(int index) {
    return {index % 9 + 1, index / 9 + 1};
}

// The quiet board's index 0..80, column by column.
constexpr int ColumnMajorIndex(Cell c) {
    return 9 * (c.x - 1) + c.y - 1;
}
constexpr Cell CellAtColumnMajorIndex(int index) {
    return {index / 9 + 1, index % 9 + 1};
}

// The quiet board's cell in one byte, 16·x + y, and back.
constexpr int PackedCell(Cell c) {
    return 16 * c.x + c.y;
}
constexpr Cell UnpackCell(int packed) {
    return {packed / 16, packed % 16};
}

}  // namespace kz
