#include <benchmark/benchmark.h>

#include <string>

#include "model/BoardText.h"
#include "model/Random.h"
#include "solve/EliminationGenerator.h"
#include "solve/QuestionGenerator.h"
#include "support/GeneratorPatterns.h"

namespace kz {
namespace {

void ReportRate(benchmark::State& state) {
    state.counters["questions/min"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 60.0, benchmark::Counter::kIsRate);
}

// A board holding the pattern's givens.
Board PatternBoard(const char* pattern) {
    Board t;
    LoadGivens(t, pattern);
    return t;
}

// A random source drawing from `seed`.
RandomSource SeededRandom(std::uint64_t seed) {
    RandomSource random;
    FixRandomSeed(random, seed);
    return random;
}

// One question per iteration, each from its own seed, stopping after it; the
// tries it took are counted as well.
void GenerateOnPattern(benchmark::State& state, GenerationMode mode) {
    std::uint64_t seed = 0;
    long tries = 0;
    for (auto _ : state) {
        Board t = PatternBoard(testing::HalfTurnPattern);
        RandomSource random = SeededRandom(++seed);
        GeneratorEvents events;
        events.finished = [&tries](Board&, const GenerationOutcome& outcome) {
            tries += outcome.tries;
            return false;
        };
        benchmark::DoNotOptimize(GenerateQuestion(t, random, mode, {}, events));
    }
    ReportRate(state);
    state.counters["tries/s"] =
        benchmark::Counter(static_cast<double>(tries), benchmark::Counter::kIsRate);
    state.counters["tries/question"] =
        static_cast<double>(tries) / static_cast<double>(state.iterations());
}

// 21 cells as given 1s, symmetric under the half turn: logic rarely fills the
// board from so few, so nearly every try plays the logic to its end.
constexpr const char* SparsePattern =
    "1...1...1"
    "..1...1.."
    ".1.....1."
    "...1.1..."
    "1...1...1"
    "...1.1..."
    ".1.....1."
    "..1...1.."
    "1...1...1";

// The first `triesPerRun` tries of a fixed seed per iteration, stopped
// through the generator's stop poll, which it asks before every try. The
// seed grid is made once per iteration: the basic tries are quick enough that
// it takes many of them for the grid to weigh little.
void TriesOnSparsePattern(benchmark::State& state, GenerationMode mode, long triesPerRun) {
    std::uint64_t seed = 0;
    long tries = 0;
    for (auto _ : state) {
        Board t = PatternBoard(SparsePattern);
        RandomSource random = SeededRandom(++seed);
        long polls = 0;
        GeneratorEvents events;
        events.finished = [](Board&, const GenerationOutcome&) { return true; };
        events.stopRequested = [&polls, triesPerRun] { return ++polls > triesPerRun; };
        tries += GenerateQuestion(t, random, mode, {}, events).tries;
    }
    state.counters["tries/s"] =
        benchmark::Counter(static_cast<double>(tries), benchmark::Counter::kIsRate);
}

void GenerateByEliminationBench(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        Board t;
        RandomSource random = SeededRandom(++seed);
        EliminationEvents events;
        events.finished = [](Board&) { return false; };
        GenerateByElimination(t, random, events);
        benchmark::DoNotOptimize(t.CellValue);
    }
    ReportRate(state);
}

BENCHMARK_CAPTURE(GenerateOnPattern, Basic, GenerationMode::Basic)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK_CAPTURE(GenerateOnPattern, TechniqueL, GenerationMode::TechniqueL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(GenerateOnPattern, TechniqueH, GenerationMode::TechniqueH)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(TriesOnSparsePattern, Basic, GenerationMode::Basic, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(TriesOnSparsePattern, TechniqueH, GenerationMode::TechniqueH, 2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(GenerateByEliminationBench)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace kz
