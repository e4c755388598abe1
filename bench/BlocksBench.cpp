/*
 * Times the block computation and the search for determined moves on one mid-game board with
 * Google Benchmark, first together and then each alone. Loading the board stays outside the timed
 * loops, and the iterations of a run share one board. DoNotOptimize keeps the compiler from
 * discarding results that nothing else reads.
 */
#include <benchmark/benchmark.h>

#include "analysis/Blocks.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/TrialBoard.h"
#include "model/BoardText.h"

namespace kz {
namespace {

// A mid-game board: 48 cells filled, many singles open.
constexpr const char* MidGame =
    "53.67.9..6..1953..1983..56.8..76.4.34..8.37.17..92.8.696.5..28.2..4196.53..28.179";

void BM_BlocksAndDeterminedMoves(benchmark::State& state) {
    Board t;
    LoadGivens(t, MidGame);
    for (auto _ : state) {
        ComputeBaseBlocks(t);
        FindDeterminedMoves(t);
        benchmark::DoNotOptimize(t.FixedMoveCount);
    }
}
BENCHMARK(BM_BlocksAndDeterminedMoves);

void BM_ComputeBaseBlocks(benchmark::State& state) {
    Board t;
    LoadGivens(t, MidGame);
    for (auto _ : state) {
        ComputeBaseBlocks(t);
        benchmark::DoNotOptimize(t.BaseBlockMap);
    }
}
BENCHMARK(BM_ComputeBaseBlocks);

void BM_FindDeterminedMoves(benchmark::State& state) {
    Board t;
    LoadGivens(t, MidGame);
    // The blocks are computed once before timing, so the loop measures the search alone.
    ComputeBaseBlocks(t);
    for (auto _ : state) {
        FindDeterminedMoves(t);
        benchmark::DoNotOptimize(t.FixedMoveCount);
    }
}
BENCHMARK(BM_FindDeterminedMoves);

// As a trial calls it: the open digits kept beside the map.
void BM_FindDeterminedMovesFromOpen(benchmark::State& state) {
    Board t;
    LoadGivens(t, MidGame);
    ComputeBaseBlocks(t);
    // Collected once ahead of the loop, so the cost of gathering the open digits is not part of
    // this figure.
    const OpenDigits open = OpenDigitsOf(t);
    for (auto _ : state) {
        FindDeterminedMoves(t, open);
        benchmark::DoNotOptimize(t.FixedMoveCount);
    }
}
BENCHMARK(BM_FindDeterminedMovesFromOpen);

}  // namespace
}  // namespace kz
