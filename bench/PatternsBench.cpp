#include <benchmark/benchmark.h>

#include "model/BoardText.h"
#include "model/Random.h"
#include "solve/Patterns.h"
#include "solve/Shuffle.h"

namespace kz {
namespace {

// One iteration draws one pattern; with the uniform option most of the time
// goes into the draws the uniformity check turns down.
void MakeOnePattern(benchmark::State& state) {
    const auto kind = static_cast<PatternKind>(state.range(0));
    const PatternOptions options{.moreGivens = state.range(2) == 1, .uniform = state.range(1) == 1};
    Board t;
    RandomSource random;
    FixRandomSeed(random, 1);
    for (auto _ : state) benchmark::DoNotOptimize(MakePattern(t, random, kind, options));
}

BENCHMARK(MakeOnePattern)
    ->ArgNames({"kind", "uniform", "range"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void ShuffleOneGrid(benchmark::State& state) {
    Board t;
    RandomSource random;
    FixRandomSeed(random, 1);
    LoadGivens(t,
               "256178349431692758798354612942563187183427965567981423625719834874236591319845276");
    for (auto _ : state) {
        ShuffleBoard(t, random);
        benchmark::DoNotOptimize(t.CellValue);
    }
}

BENCHMARK(ShuffleOneGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kz
