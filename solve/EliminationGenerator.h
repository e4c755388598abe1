// Generation by elimination: a question made without a pattern. From a random
// complete grid, ten steps each try many random removals, score every cell by
// how often logic recovered it, and keep the best-scoring selection; finally
// each remaining given is removed when logic (with the elimination trial
// engine) still recovers it.
#pragma once

#include <array>
#include <functional>

#include "model/Board.h"
#include "model/Random.h"

namespace kz {

// One row of StepTable.
struct EliminationStep {
    int removedPerTrial;     // R(k)
    int trialsPerSelection;  // T(k)
    int cellsSelected;       // S(k)
    int selections;          // C(k)
    int unsolvedAllowed;     // U(k)
};

inline constexpr int EliminationSteps = 10;

// Steps 1..10; entry 0 unused.
inline constexpr std::array<EliminationStep, EliminationSteps + 1> StepTable{{
    {0, 0, 0, 0, 0},
    {40, 100, 35, 8, 14},
    {22, 100, 17, 8, 8},
    {15, 100, 10, 8, 6},
    {9, 40, 5, 4, 1},
    {7, 35, 4, 1, 1},
    {6, 30, 3, 1, 1},
    {5, 25, 3, 1, 0},
    {4, 20, 2, 1, 0},
    {3, 15, 2, 1, 0},
    {2, 10, 1, 1, 0},
}};

// What generation by elimination reports while it works. Any may be empty.
struct EliminationEvents {
    // A new question begins.
    std::function<void()> started;
    // Step k (1..10) begins.
    std::function<void(int step)> step;
    // The question stands on the board (givens only, InitialSet = 1 on them);
    // true makes another.
    std::function<bool(Board&)> finished;
    // Asked before every trial of the steps, every given of the thinning and
    // every new question; true ends the work at once, without `finished`.
    std::function<bool()> stopRequested;
};

// Makes questions until `finished` answers false; the last one stays on the
// board with CheckMark cleared. Returns false when `stopRequested` ended the
// work: the board is then as `finished` left it after the last question, or
// as it was before the call when there was none.
bool GenerateByElimination(Board& t, RandomSource& random, const EliminationEvents& events);

// The ten steps on the complete grid on the board: leaves its givens
// (CellValue and InitialSet = 1) before the final thinning. `onStep` is told
// of each step. False when `stopRequested` ended the steps, the board half done.
bool EliminateFromGrid(Board& t, RandomSource& random,
                       const std::function<void(int step)>& onStep = {},
                       const std::function<bool()>& stopRequested = {});

// Removes each given, x outer, y inner, for good when singles and pointing,
// helped by EliminationTrial whenever they stall, fill its cell again. False
// when `stopRequested` ended the thinning, the board half done.
bool ThinGivens(Board& t, const std::function<bool()>& stopRequested = {});

}  // namespace kz
