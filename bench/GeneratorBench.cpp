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

// One question per iteration, each from its own seed, stopping after it; the
// tries it took are counted as well.
void GenerateOnPattern(benchmark::State& state, GenerationMode mode) {
    std::uint64_t seed = 0;
    long tries = 0;
    for (auto _ : state) {
        Tables t;
        SetStartupOptions(t);
        LoadGivens(t, testing::HalfTurnPattern);
        FixRandomSeed(t, ++seed);
        GeneratorEvents events;
        events.finished = [&tries](Tables&, const GenerationOutcome& outcome) {
            tries += outcome.tries;
            return false;
        };
        benchmark::DoNotOptimize(GenerateQuestion(t, mode, {}, events));
    }
    ReportRate(state);
    state.counters["tries/question"] =
        static_cast<double>(tries) / static_cast<double>(state.iterations());
}

void GenerateByEliminationBench(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        Tables t;
        SetStartupOptions(t);
        FixRandomSeed(t, ++seed);
        EliminationEvents events;
        events.finished = [](Tables&) { return false; };
        GenerateByElimination(t, events);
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
BENCHMARK(GenerateByEliminationBench)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace kz
