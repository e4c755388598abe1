#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/BoardText.h"
#include "solve/ExhaustiveSearch.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

// Every `stride`-th puzzle of a collection.
std::vector<std::string> PuzzlesOf(const std::string& file, std::size_t stride) {
    std::vector<std::string> puzzles;
    const auto records = testing::ReadPuzzles(file);
    for (std::size_t i = 0; i < records.size(); i += stride) puzzles.push_back(records[i].puzzle);
    return puzzles;
}

// One iteration searches every puzzle once, silently and without the limit;
// the counters give placements and puzzles per second of CPU time.
void SearchAll(benchmark::State& state, const std::string& file, std::size_t stride) {
    const std::vector<std::string> puzzles = PuzzlesOf(file, stride);
    Board t;
    double placements = 0;
    for (auto _ : state) {
        for (const std::string& puzzle : puzzles) {
            LoadGivens(t, puzzle);
            benchmark::DoNotOptimize(SearchSolutionsOffscreen(t, SearchLimit::Unlimited).result);
            placements += t.PlacementCount;
        }
    }
    state.counters["placements"] = benchmark::Counter(placements, benchmark::Counter::kIsRate);
    state.counters["puzzles"] = benchmark::Counter(
        static_cast<double>(puzzles.size() * state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(SearchAll, Top1465, std::string("hard/magictour_top1465.txt"), 1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
// Every 196th of the 17-given puzzles: about 250.
BENCHMARK_CAPTURE(SearchAll, Royle17Sample, std::string("hard/royle_17clue_49158.txt"), 196)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace kz
