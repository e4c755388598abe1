#!/usr/bin/env bash
# Runs every benchmark of a build once, at its shortest, so that a benchmark that
# no longer runs is seen: a smoke check, not a measurement. KZ_BENCH_SMOKE tells
# the benchmarks that search long for a rare result to stop early.
#   scripts/bench-smoke.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: bench-smoke.sh BUILD_DIR}
cd "$(dirname "$0")/.."
for bench in "$build/bench/kz_bench" "$build/bench/kz_redraw_bench"; do
    [ -x "$bench" ] || continue
    echo "bench-smoke: $bench"
    KZ_BENCH_SMOKE=1 QT_QPA_PLATFORM=offscreen "$bench" --benchmark_min_time=0 >/dev/null
done
