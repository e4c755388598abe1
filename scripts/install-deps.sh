#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need
# (fuzzing with libFuzzer needs more: scripts/install-fuzz-deps.sh).
# Only missing packages are installed; runs apt-get as root or through sudo.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    libgtest-dev libbenchmark-dev
    nlohmann-json3-dev
    qt6-base-dev qt6-translations-l10n
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2
    xvfb xdotool imagemagick
    desktop-file-utils
    clang-format-14
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi
echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
