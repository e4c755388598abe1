#!/usr/bin/env bash
# Builds in Release and starts the desktop program kazumado. Without a display
# it says so and runs the command-line companion on a sample puzzle instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$(nproc)" --target kazumado kazumado-cli
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window of kazumado cannot open."
    echo "run: the command-line companion build/release/cli/kazumado-cli works without one; here it is on a sample puzzle:"
    echo "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79" |
        build/release/cli/kazumado-cli moves
    echo "run: a picture of the window on a virtual display: scripts/screenshot.sh shot.png"
    exit 0
fi
exec build/release/app/qt/kazumado
