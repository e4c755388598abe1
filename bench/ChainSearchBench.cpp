// A full chain search as a user who answers Yes to every loop sees it: every
// start cell, the longest loops (18 links), on hard puzzles in the basic block
// mode. The counter gives the loops shown.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/TechniqueDriver.h"
#include "chains/ChainSearch.h"
#include "model/BoardText.h"

namespace kz {
namespace {

const std::string Hard =
    "9..1.7.5....8..3...18..2....96...1..1...7...5..3...64....2..98...1..3....6.4.5..2";
// magictour top95, first puzzle: few givens, many candidates.
const std::string Top95First =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

void FullSearch(benchmark::State& state, const std::string& puzzle, ChainMode mode, bool hide) {
    Board t;
    LoadGivens(t, puzzle);
    RunTechniques(t, {.blockMode = BlockMode::Basic});
    const ChainOptions options{
        .maxLinks = ChainMaxLinks, .hide = hide, .grouping = true, .startX = 1, .startY = 1};
    double loops = 0;
    for (auto _ : state) {
        const ChainSearchEnd end =
            ChainSearch(t, mode, options, [](const Board&, const LoopFound&) { return true; });
        loops = end.loopsShown;
    }
    state.counters["loops"] = loops;
}

BENCHMARK_CAPTURE(FullSearch, XcycleHard, Hard, ChainMode::Xcycle, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullSearch, XcycleHardShowAll, Hard, ChainMode::Xcycle, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullSearch, XcycleTop95, Top95First, ChainMode::Xcycle, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullSearch, XcycleTop95ShowAll, Top95First, ChainMode::Xcycle, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullSearch, NiceLoopHard, Hard, ChainMode::NiceLoop, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullSearch, NiceLoopHardShowAll, Hard, ChainMode::NiceLoop, false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kz
