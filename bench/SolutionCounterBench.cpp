#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "solve/SolutionCounter.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

std::vector<CellDigits> FirstPuzzles(const std::string& file, std::size_t count) {
    std::vector<CellDigits> puzzles;
    for (const auto& r : testing::ReadPuzzles(file, count)) {
        CellDigits cells{};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const char c = r.puzzle[i];
            cells[i] = static_cast<std::uint8_t>(c >= '1' && c <= '9' ? c - '0' : 0);
        }
        puzzles.push_back(cells);
    }
    return puzzles;
}

// One iteration counts the solutions of every puzzle up to 2, as the fast
// solve does; "puzzles" is puzzles per second.
void CountAll(benchmark::State& state, const std::string& file, std::size_t count) {
    const std::vector<CellDigits> puzzles = FirstPuzzles(file, count);
    for (auto _ : state) {
        for (const CellDigits& p : puzzles) benchmark::DoNotOptimize(CountSolutions(p).count);
    }
    state.counters["puzzles"] = benchmark::Counter(
        static_cast<double>(puzzles.size() * state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(CountAll, Top1465First1000, std::string("hard/magictour_top1465.txt"), 1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountAll, Royle17First5000, std::string("hard/royle_17clue_49158.txt"), 5000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kz
