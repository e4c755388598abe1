// Practice questions for a named technique: a question with one solution
// whose walkthrough needs the technique and nothing the driver runs after it.
// A random complete grid loses its givens orbit by orbit of a symmetry, as
// long as the solution stays unique (the fast counter) and the driver's walk
// needs no rank above the technique's (a walk that stops at that rank); a
// grid whose thinned question reaches the technique's rank is walked through
// and kept when a move of the walkthrough is forced by the technique.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "analysis/PracticeTechnique.h"
#include "model/Board.h"
#include "model/Random.h"
#include "solve/Patterns.h"

namespace kz {

struct TechniqueQuestionOptions {
    PracticeTechnique technique = PracticeTechnique::Pointing;
    // The symmetry the givens keep; none lets every given go on its own.
    std::optional<PatternKind> symmetry = PatternKind::Rotational180;
    // The trials of ranks 6 and 7 also apply pointing and claiming, in the
    // driver and in the walkthrough that checks the question.
    bool highSensitivity = false;
};

enum class TechniqueQuestionResult { Question, Stopped };

struct TechniqueQuestionOutcome {
    TechniqueQuestionResult result = TechniqueQuestionResult::Question;
    // Boards tested since the call began: every given taken away is one.
    long tries = 0;
    // The walkthrough's steps (from 1) where the technique forces a move.
    std::vector<int> steps;
};

// What the generator reports while it works. Any of them may be empty.
struct TechniqueQuestionEvents {
    // The tries so far, every few tries.
    std::function<void(long tries)> counting;
    // A question is on the board (givens only); true makes another.
    std::function<bool(Board&, const TechniqueQuestionOutcome&)> finished;
    // Asked before every try; true ends the work at once, without `finished`.
    std::function<bool()> stopRequested;
};

// Makes questions for the technique until `finished` answers false or a stop
// is asked. Each question replaces the puzzle on the board (ClearPuzzle, the
// givens with InitialSet 1). A stopped run leaves the board as the last
// `finished` left it, or as before the call when it made none. Returns the
// last outcome.
TechniqueQuestionOutcome GenerateForTechnique(Board& board, RandomSource& random,
                                              const TechniqueQuestionOptions& options,
                                              const TechniqueQuestionEvents& events);

}  // namespace kz
