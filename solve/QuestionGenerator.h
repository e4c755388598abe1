// The question generator: fills a pattern of given cells (InitialSet = 1) with
// digits so that logic alone solves the question and its solution is unique.
// It takes a random complete grid, copies its digits into the pattern and
// improves them three cells at a time (hill climbing) until logic fills the
// board, then confirms uniqueness and difficulty with the rating. Each tested
// combination is a try; a budget of tries per window bounds the work, and the
// caller decides after every question, or every used-up budget, whether to go
// on.
#pragma once

#include <functional>

#include "model/Board.h"
#include "model/Random.h"

namespace kz {

enum class GenerationMode {
    Basic = 1,       // singles and box-line pointing only
    TechniqueL = 2,  // needs a technique of rank 3 or more, of the chosen families
    TechniqueH = 3,  // every family, stricter test, rank 7 trials when chosen
};

// The options the generator reads.
struct GenerationOptions {
    // The families the light technique mode uses: 0 the trials, subsets and
    // fish; 1 subsets; 2 fish; 3 subsets and fish.
    int wazaLChoice = 0;
    // The heavy technique mode also runs the rank 7 trials.
    bool hRank7 = false;
    // The trials also apply pointing and claiming.
    bool highSensitivity = false;
};

enum class GenerationResult {
    Question = 0,      // the question stands on the board
    TooFewCells = 1,   // fewer than 17 pattern cells
    BudgetUsedUp = 4,  // the tries of the budget window ran out
    PatternError,      // a band or stack of the pattern with two empty lines
    Stopped,           // the caller asked to stop
};

// Tries per budget window.
int TryBudget(GenerationMode mode, int wazaLChoice);

struct GenerationOutcome {
    GenerationResult result = GenerationResult::Question;
    // Tries since the command started.
    long tries = 0;
};

// What the generator reports while it works. Any of them may be empty.
struct GeneratorEvents {
    // The work begins.
    std::function<void()> started;
    // A new variant of the grid is tried, or the counter moved on (`tries`
    // since the command started); -1 for the caption alone.
    std::function<void(long tries)> counting;
    // A question is on the board (givens only) or the budget ran out; true
    // continues with a new grid. Also told of the two pattern errors, which
    // end the work whatever it answers.
    std::function<bool(Board&, const GenerationOutcome&)> finished;
    // Asked before every try and every new grid; true ends the work at once,
    // without `finished`.
    std::function<bool()> stopRequested;
};

// Generates questions on the pattern of the board until `finished` answers
// false. Leaves the last question on the board with CheckMark cleared; once
// past the pattern checks, the board starts with no candidates crossed out, no
// links and ranks 0. A stopped run, and one that ends after a used-up budget,
// leaves the board as `finished` left it after the last question, or as it was
// before the call when it made none. Returns the last outcome. What a new
// question does to the window (modes, cursor, file name, estimate, trace) is
// the caller's, in `finished`.
GenerationOutcome GenerateQuestion(Board& t, RandomSource& random, GenerationMode mode,
                                   const GenerationOptions& options, const GeneratorEvents& events);

}  // namespace kz
