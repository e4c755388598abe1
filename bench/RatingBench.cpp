#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/BoardText.h"
#include "solve/Rating.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

// `count` puzzles spread evenly over a collection (the graded ones are sorted
// by their published rating, so the spread covers every grade).
std::vector<std::string> Sample(const char* file, std::size_t count) {
    const auto records = testing::ReadPuzzles(file);
    std::vector<std::string> puzzles;
    const std::size_t step = records.size() / count == 0 ? 1 : records.size() / count;
    for (std::size_t i = 0; i < records.size() && puzzles.size() < count; i += step) {
        puzzles.push_back(records[i].puzzle);
    }
    return puzzles;
}

// Rates every puzzle of the sample once per iteration, as the rate command
// does; items per second is puzzles per second.
void RateSample(benchmark::State& state, const char* file) {
    const std::vector<std::string> puzzles = Sample(file, 50);
    Board t;
    for (auto _ : state) {
        for (const std::string& puzzle : puzzles) {
            LoadGivens(t, puzzle);
            benchmark::DoNotOptimize(RateDifficultyOffscreen(t, RatingMode::ShowPanel, false));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * puzzles.size()));
}

BENCHMARK_CAPTURE(RateSample, Easy, "graded/sudoku_exchange_easy.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RateSample, Medium, "graded/sudoku_exchange_medium.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RateSample, Hard, "graded/sudoku_exchange_hard.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RateSample, Diabolical, "graded/sudoku_exchange_diabolical.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RateSample, Kaggle, "graded/kaggle3m_curated_5000.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RateSample, Top1465, "hard/magictour_top1465.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RateSample, Clue17, "hard/royle_17clue_49158.txt")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kz
