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

// One iteration counts the solutions of every puzzle of a list up to 2, as the
// fast solve does, on one built form of the counter; "puzzles" is puzzles per
// second. With the full lists as the puzzle folder these are the lists the
// fast solve is compared on with other solvers.
void CountAll(benchmark::State& state, const std::string& file, CounterPath path) {
    if (!CounterPathAvailable(path)) {
        state.SkipWithError("this processor does not run this path");
        return;
    }
    const std::vector<CellDigits> puzzles = FirstPuzzles(file, 0);
    for (auto _ : state) {
        for (const CellDigits& p : puzzles) {
            benchmark::DoNotOptimize(CountSolutionsOn(path, p).count);
        }
    }
    state.counters["puzzles"] = benchmark::Counter(
        static_cast<double>(puzzles.size() * state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(CountAll, Top1465, std::string("hard/magictour_top1465.txt"), CounterPath::Avx2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountAll, Royle17, std::string("hard/royle_17clue_49158.txt"), CounterPath::Avx2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountAll, Top1465Portable, std::string("hard/magictour_top1465.txt"),
                  CounterPath::Portable)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountAll, Royle17Portable, std::string("hard/royle_17clue_49158.txt"),
                  CounterPath::Portable)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kz
