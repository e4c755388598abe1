#!/usr/bin/env bash
# Starts kazumado on a virtual display, types keys into it and saves a PNG of
# its main window.
#
#   scripts/screenshot.sh [-C DIR] OUTPUT.png [KEY...]
#
# -C DIR runs the program in DIR, where it looks for its settings file
# KazumadoWK.INI (default: an empty temporary folder, so the start-up message
# about the missing settings file is open; the key Return closes it). Each KEY
# is an xdotool key name such as 5, Right, shift+5, ctrl+t or Return, typed in
# order with a short pause.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

workdir=""
if [ "${1:-}" = "-C" ]; then
    workdir="$(cd "$2" && pwd)"
    shift 2
fi
if [ $# -lt 1 ]; then
    echo "usage: scripts/screenshot.sh [-C DIR] OUTPUT.png [KEY...]" >&2
    exit 2
fi
output="$1"
shift
case "$output" in /*) ;; *) output="$PWD/$output" ;; esac

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" --target kazumado >/dev/null

scratch="$(mktemp -d)"
[ -n "$workdir" ] || workdir="$scratch"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the descriptor given.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "screenshot: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"
unset WAYLAND_DISPLAY

(cd "$workdir" && exec env QT_QPA_PLATFORM=xcb "$root/build/release/app/qt/kazumado") \
    >"$scratch/kazumado.log" 2>&1 &
pids+=($!)

# The main window is the largest window titled カズマド (start-up messages share its caption).
main_window() {
    local best="" best_area=0 id w h
    for id in $(xdotool search --onlyvisible --name '^カズマド$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        w=$WIDTH h=$HEIGHT
        if [ $((w * h)) -gt "$best_area" ]; then best="$id" best_area=$((w * h)); fi
    done
    echo "$best"
}
window=""
for _ in $(seq 100); do
    window="$(main_window)"
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "screenshot: the main window did not appear" >&2; cat "$scratch/kazumado.log" >&2; exit 1; }
sleep 1

for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.3
done
sleep 0.5

# Taken from the screen, so that a message open over the window shows too.
eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "screenshot: $output"
