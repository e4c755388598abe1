#!/usr/bin/env bash
# Side by side with tdoku's counting driver, a peer measured against (never a
# dependency of the program): `solve --fast --jobs 1` and the driver, which
# counts each line's solutions up to 2, read the same lists, process against
# process, pinned to one core when taskset is there. Prints the median CPU
# time (user + system) of RUNS runs, taken in turn, and the ratio kazumado /
# peer: at most 1.00 means no slower than the peer. The figures are headed by
# the processor they were taken on: its model and its instruction-set flags.
# Usage: bench/compare-tdoku.sh TDOKU_COUNT [CLI]
#   TDOKU_COUNT  the peer's built driver (its build.sh OUT_DIR makes OUT_DIR/tdoku_count)
#   CLI          kazumado-cli to measure (default build/release/cli/kazumado-cli)
#   RUNS         (environment) runs of each command (default 5)
#   PUZZLES      (environment) a folder of puzzle lists laid out as tests/data,
#                e.g. the full lists (default tests/data, whose large lists are
#                samples)
set -euo pipefail
cd "$(dirname "$0")/.."
peer=${1:?usage: bench/compare-tdoku.sh TDOKU_COUNT [CLI]}
cli=${2:-build/release/cli/kazumado-cli}
puzzles=${PUZZLES:-tests/data}
runs=${RUNS:-5}
# shellcheck source=bench/timing.sh
source bench/timing.sh

pin=()
command -v taskset > /dev/null && pin=(taskset -c 0)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cut -f1 "$puzzles/hard/royle_17clue_49158.txt" > "$work/royle17.txt"
for _ in $(seq 10); do cut -f1 "$puzzles/hard/magictour_top1465.txt"; done > "$work/top1465x10.txt"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Prints one line: the list, its lines, both medians and their ratio.
compare() {
    local what=$1 file=$2 ours="" theirs="" cpu
    for _ in $(seq "$runs"); do
        read -r _ cpu <<< "$(run_once "$file" "${pin[@]}" "$cli" solve --fast --jobs 1)"
        ours+="$cpu"$'\n'
        read -r _ cpu <<< "$(run_once "$file" "${pin[@]}" "$peer")"
        theirs+="$cpu"$'\n'
    done
    ours=$(printf '%s' "$ours" | median)
    theirs=$(printf '%s' "$theirs" | median)
    printf '%-24s %7d %9.3f s %9.3f s %8s\n' "$what" "$(wc -l < "$file")" "$ours" "$theirs" \
        "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')"
}

# The processor's model and the flags of the instruction sets either program
# may use, as /proc/cpuinfo names them.
cpu_field() { awk -F': ' -v key="$1" '$1 ~ "^" key "[ \t]*$" { print $2; exit }' /proc/cpuinfo; }
if [ -r /proc/cpuinfo ]; then
    echo "cpu: $(cpu_field "model name") (family $(cpu_field "cpu family"), model $(cpu_field model)," \
        "stepping $(cpu_field stepping))"
    echo "flags: $(cpu_field flags | tr ' ' '\n' |
        grep -E '^(sse[0-9_]*|ssse3|popcnt|abm|lzcnt|avx[0-9a-z_]*|bmi[12]|fma|f16c)$' | tr '\n' ' ')"
fi
printf '%-24s %7s %11s %11s %8s\n' "list" "lines" "kazumado" "peer" "ratio"
compare "royle 17-clue" "$work/royle17.txt"
compare "top1465 ten times" "$work/top1465x10.txt"
