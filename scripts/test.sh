#!/usr/bin/env bash
# Builds everything but the benchmarks with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test; each test has its own time
# limit, and --timeout bounds any test that lacks one.
#
#   scripts/test.sh [CMAKE_OPTION...]
#
# The options are added when build/asan is configured (CI adds -DKZ_WERROR=ON).
# Ninja and ccache are used when installed (scripts/build-options.sh; KZ_CCACHE=0
# for a build without the cache). The sources of each library and test program
# are compiled as one unit (a unity build), which more than halves the build's
# time; so no two files of one target may define the same name, even in an
# anonymous namespace.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/build-options.sh
kz_configure build/asan -DCMAKE_BUILD_TYPE=Debug -DKZ_SANITIZE=ON -DKZ_BUILD_BENCHMARKS=OFF \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 "$@"
cmake --build build/asan -j"$(nproc)"
ctest --test-dir build/asan --output-on-failure -j"$(nproc)" --timeout 300
