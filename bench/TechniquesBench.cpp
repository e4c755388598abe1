/*
 * Times RunTechniques on fixed puzzles, one for each rank at which the driver stops, so that a
 * slowdown can be tied to the ranks it affects. RunOn fills a board once, and the timed iterations
 * then run the driver on that one board with the same options.
 */
#include <benchmark/benchmark.h>

#include "analysis/TechniqueDriver.h"
#include "model/BoardText.h"

namespace kz {
namespace {

// Puzzles from magictour top1465 whose first driver run stops at the rank
// given: the driver's cost grows with every rank it has to go through.
constexpr const char* StopsAtRank1 =
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
constexpr const char* StopsAtRank5 =
    ".2.4....94..189.......62.5......63..3..94.5.......8.1..........8.2..4...964.....7";
constexpr const char* StopsAtRank6 =
    "12......9.5..9.2.3........4.3.........18.........246......67.5...2.41.7.9........";
constexpr const char* StopsAtRank7 =
    "........1...2.9.8..4.....7.8...9..3.9...3..642..1.6......68.5..1....53...75......";
constexpr const char* StopsAtRank8 =
    "4..6..3...1..2..6...8..7..19..8..5...4..5..1......2..75.....6...3..8..4......9..5";

void RunOn(benchmark::State& state, const char* puzzle, int highSensitivity) {
    Board t;
    // Loaded outside the loop, so reading the text is not timed; each later iteration starts from
    // the board the previous run left.
    LoadGivens(t, puzzle);
    const TechniqueOptions options{.blockMode = BlockMode::Technique,
                                   .highSensitivity = highSensitivity == 1};
    for (auto _ : state) {
        RunTechniques(t, options);
        // Keeps the compiler from dropping the result as unused.
        benchmark::DoNotOptimize(t.WazaRank);
    }
}

BENCHMARK_CAPTURE(RunOn, Rank1, StopsAtRank1, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunOn, Rank5, StopsAtRank5, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunOn, Rank6, StopsAtRank6, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunOn, Rank7, StopsAtRank7, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunOn, Rank8, StopsAtRank8, 0)->Unit(benchmark::kMicrosecond);
// Same puzzle as Rank8, so the two times differ by the cost of the option.
BENCHMARK_CAPTURE(RunOn, Rank8HighSensitivity, StopsAtRank8, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kz
