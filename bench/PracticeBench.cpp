// Practice questions for a named technique: questions per minute of one core
// for each technique, and the rate of the baseline, today's question
// generator followed by the same check of the walkthrough.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "model/BoardText.h"
#include "practice/TechniqueQuestion.h"
#include "solve/QuestionGenerator.h"
#include "support/GeneratorPatterns.h"
#include "walkthrough/TechniqueSteps.h"

namespace kz {
namespace {

RandomSource SeededRandom(std::uint64_t seed) {
    RandomSource random;
    FixRandomSeed(random, seed);
    return random;
}

// The seeds of a run: its argument (1..5) picks a range of its own, so that
// the rates of five runs give a median over seeds.
constexpr std::uint64_t SeedsPerRun = 1000;

// The smoke check of the benchmarks (scripts/bench-smoke.sh sets
// KZ_BENCH_SMOKE) only needs each run to go through the generator and its
// walkthrough check, not to find the rarest questions: it stops a question after
// a few thousand tries.
std::function<bool()> SmokeStop() {
    if (std::getenv("KZ_BENCH_SMOKE") == nullptr) return {};
    return [tries = 0]() mutable { return ++tries > 2000; };
}

// One question per iteration, each from its own seed.
void TechniqueQuestion(benchmark::State& state, PracticeTechnique technique) {
    std::uint64_t seed = SeedsPerRun * static_cast<std::uint64_t>(state.range(0));
    long tries = 0;
    for (auto _ : state) {
        Board board;
        RandomSource random = SeededRandom(++seed);
        TechniqueQuestionEvents events;
        events.finished = [](Board&, const TechniqueQuestionOutcome&) { return false; };
        events.stopRequested = SmokeStop();
        tries += GenerateForTechnique(board, random, {.technique = technique}, events).tries;
        benchmark::DoNotOptimize(board.CellValue);
    }
    state.counters["questions/min"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 60.0, benchmark::Counter::kIsRate);
    state.counters["tries/question"] =
        static_cast<double>(tries) / static_cast<double>(state.iterations());
}

#define KZ_TECHNIQUE_BENCH(name)                                        \
    BENCHMARK_CAPTURE(TechniqueQuestion, name, PracticeTechnique::name) \
        ->DenseRange(1, 5)                                              \
        ->Unit(benchmark::kMillisecond)

KZ_TECHNIQUE_BENCH(Pointing);
KZ_TECHNIQUE_BENCH(NakedTriple);
KZ_TECHNIQUE_BENCH(NakedQuad);
KZ_TECHNIQUE_BENCH(HiddenTriple);
KZ_TECHNIQUE_BENCH(HiddenQuad);
KZ_TECHNIQUE_BENCH(SwordFish);
KZ_TECHNIQUE_BENCH(JellyFish);
KZ_TECHNIQUE_BENCH(FinnedSwordFish);
KZ_TECHNIQUE_BENCH(Trial);
KZ_TECHNIQUE_BENCH(DeepTrial);
KZ_TECHNIQUE_BENCH(DeepTrial2);

constexpr std::array<const char*, 11> CounterNames{
    "pointing/min",    "naked-triple/min", "naked-quad/min",  "hidden-triple/min",
    "hidden-quad/min", "swordfish/min",    "jellyfish/min",   "finned-swordfish/min",
    "trial/min",       "deep-trial/min",   "deep-trial-2/min"};

// The baseline: questions of the generator's mode on the half-turn pattern,
// one per iteration, each walked through; a question counts for every
// technique it would pass for.
void BaselineFilter(benchmark::State& state, GenerationMode mode, GenerationOptions options) {
    std::uint64_t seed = SeedsPerRun * static_cast<std::uint64_t>(state.range(0));
    std::array<double, AllPracticeTechniques.size()> passed{};
    for (auto _ : state) {
        Board t;
        LoadGivens(t, testing::HalfTurnPattern);
        RandomSource random = SeededRandom(++seed);
        GeneratorEvents events;
        events.finished = [](Board&, const GenerationOutcome&) { return false; };
        if (GenerateQuestion(t, random, mode, options, events).result !=
            GenerationResult::Question) {
            continue;
        }
        Board walked;
        LoadGivens(walked, BoardString(t));
        const Walkthrough walk = WalkThrough(walked, false);
        for (std::size_t k = 0; k < AllPracticeTechniques.size(); ++k) {
            if (WalkthroughPractises(walk, AllPracticeTechniques[k])) passed[k] += 60.0;
        }
    }
    for (std::size_t k = 0; k < passed.size(); ++k) {
        state.counters[CounterNames[k]] =
            benchmark::Counter(passed[k], benchmark::Counter::kIsRate);
    }
}

BENCHMARK_CAPTURE(BaselineFilter, Basic, GenerationMode::Basic, GenerationOptions{})
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BaselineFilter, TechniqueL, GenerationMode::TechniqueL, GenerationOptions{})
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BaselineFilter, TechniqueHRank7, GenerationMode::TechniqueH,
                  GenerationOptions{.hRank7 = true})
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kz
