#!/usr/bin/env bash
# Makes docs/screenshot.png for the README: types a puzzle into the program on a
# virtual display, makes it the question ("設問の設定"), switches on the technique
# blocks ("表示(技)") and the next move ("１手表示"), and takes the picture.
#
#   scripts/readme-screenshot.sh [PUZZLE] [OUTPUT.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
puzzle="${1:-..1..5.37...8..9..8.3..2.....2.6.8...6.....1...4.9.2.....6..4.1..5...8...17..3.2..}"
output="${2:-$root/docs/screenshot.png}"

keys=(Return)                       # the start-up message about the missing settings file
for _ in 1 2 3 4; do keys+=(Up Left); done
for ((i = 0; i < 81; i++)); do
    c="${puzzle:i:1}"
    [[ "$c" =~ [1-9] ]] && keys+=("$c")
    if ((i % 9 < 8)); then
        keys+=(Right)
    elif ((i < 80)); then
        keys+=(Down Left Left Left Left Left Left Left Left)
    fi
done
keys+=(alt+f f)                     # 設問の設定
keys+=(alt+v t)                     # 表示(技)
keys+=(alt+v 1)                     # １手表示
"$root/scripts/screenshot.sh" "$output" "${keys[@]}"
