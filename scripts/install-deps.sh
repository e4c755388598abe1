#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need
# (fuzzing with libFuzzer needs more: scripts/install-fuzz-deps.sh).
# Only missing packages are installed.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    ninja-build lld ccache
    libgtest-dev libbenchmark-dev
    nlohmann-json3-dev
    qt6-base-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2
    xvfb xdotool imagemagick
    chromium python3-html5lib poppler-utils
    gettext
    desktop-file-utils
    clang-format-14
)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
