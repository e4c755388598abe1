#!/usr/bin/env bash
# Builds the command-line companion and its tests with ThreadSanitizer and runs
# the tests: the ordered worker pool, the parallel runs of lists and the
# generator's jobs. A data race or a lock taken in the wrong order fails the run.
#
#   scripts/tsan-cli-tests.sh
#
# Ninja and ccache are used when installed (scripts/build-options.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/build-options.sh
kz_configure build/tsan -DCMAKE_BUILD_TYPE=Debug -DKZ_SANITIZE_THREAD=ON -DKZ_BUILD_PROGRAM=OFF \
    -DKZ_BUILD_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_UNITY_BUILD_BATCH_SIZE=0
cmake --build build/tsan -j"$(nproc)" --target cli_tests
# The program the tests start runs under the same options.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
build/tsan/tests/cli/cli_tests
