#!/usr/bin/env bash
# Builds in Release and runs the main job: the command-line companion on a sample puzzle.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$(nproc)"
echo "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79" |
    build/release/cli/kazumado-cli moves
