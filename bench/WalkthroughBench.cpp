#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/BoardText.h"
#include "support/PuzzleFiles.h"
#include "walkthrough/WalkthroughHtml.h"

namespace kz {
namespace {

// The HTML walkthrough of each of the first 20 puzzles of magictour top1465,
// rating included, as `kazumado-cli walkthrough --format html` writes it;
// items per second is puzzles per second.
void WalkthroughHtmlOfHardPuzzles(benchmark::State& state) {
    std::vector<std::string> puzzles;
    for (const auto& r : testing::ReadPuzzles("hard/magictour_top1465.txt", 20))
        puzzles.push_back(r.puzzle);
    Board t;
    for (auto _ : state) {
        for (const std::string& puzzle : puzzles) {
            LoadGivens(t, puzzle);
            const Rating rating = RateDifficultyOffscreen(t, RatingMode::ShowPanel, false);
            benchmark::DoNotOptimize(
                WalkthroughHtmlSection(1, puzzle, rating, WalkThrough(t, false)));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * puzzles.size()));
}

BENCHMARK(WalkthroughHtmlOfHardPuzzles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kz
