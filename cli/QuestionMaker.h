// One question of a generate run, made on tables of its own from a seed of
// its own, so that questions can be made on any thread in any order and a
// seed still gives the same questions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analysis/PracticeTechnique.h"
#include "solve/Patterns.h"
#include "solve/QuestionGenerator.h"

namespace kz::cli {

// What every question of the run is made from: generation by elimination, a
// question for a technique with givens of a symmetry, or the generator's mode
// and options on a pattern, drawn anew of a kind with its options or the cells
// of a file; and the run's seed, when it has one.
struct QuestionRequest {
    bool elimination = false;
    std::optional<PracticeTechnique> technique{};
    GenerationMode mode = GenerationMode::Basic;
    GenerationOptions generation{};
    std::optional<PatternKind> drawnKind{};
    PatternOptions pattern{};
    std::string filePattern{};
    std::optional<std::uint64_t> seed{};
};

enum class QuestionEnd {
    Made,        // the text is the question's JSON line
    Refused,     // the text says why the pattern was refused
    NoQuestion,  // the text says that the file's pattern gave none
    Stopped,     // asked to stop before the question was made
};

// A question of the run: its number, counted from 0, and what making it gave.
struct QuestionJob {
    std::uint64_t number = 0;
    QuestionEnd end = QuestionEnd::Stopped;
    std::string text;
};

// What the making of a question asks and tells the run; called on the
// worker's thread.
struct QuestionHooks {
    // True ends the making of the question at once (Stopped).
    std::function<bool()> stopRequested;
    // More tries were made; may be empty.
    std::function<void(long tries)> tried;
};

// The seed question `number` of a run seeded with `seed` draws from: the
// numbers spread far apart over the seed range, question 0 keeping the run's
// seed itself.
std::uint64_t QuestionSeed(std::uint64_t seed, std::uint64_t number);

// Makes question `job.number` of the request and fills in the job.
void MakeQuestion(const QuestionRequest& request, const QuestionHooks& hooks, QuestionJob& job);

}  // namespace kz::cli
