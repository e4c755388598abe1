#!/usr/bin/env bash
# Installs the Debian packages fuzzing with libFuzzer needs: clang and its
# runtime libraries (see fuzz/README.md). Only missing packages are installed.
set -euo pipefail
exec "$(dirname "$0")/install-packages.sh" clang libclang-rt-14-dev
