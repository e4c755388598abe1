#!/usr/bin/env bash
# Side by side with Debian's qqwing, a peer measured against (never a
# dependency of the program): the fast solve, the rating, and the gain of
# --jobs 2. Prints seconds (wall and CPU, the best of three runs) and ratios.
# Usage: bench/compare-qqwing.sh [CLI] [CLI-BEFORE]
#   CLI         kazumado-cli to measure (default build/release/cli/kazumado-cli)
#   CLI-BEFORE  an older kazumado-cli to compare `rate` with (optional)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/release/cli/kazumado-cli}
before=${2:-}
puzzles=../shared/puzzles

if ! command -v qqwing > /dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y qqwing
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -n 1000 "$puzzles/hard/magictour_top1465.txt" | cut -f1 > "$work/top1000.txt"
cut -f1 "$puzzles/hard/magictour_top1465.txt" > "$work/top1465.txt"
head -n 5000 "$puzzles/hard/royle_17clue_49158.txt" | cut -f1 > "$work/clue17-5000.txt"
head -n 40000 "$puzzles/hard/royle_17clue_49158.txt" | cut -f1 > "$work/clue17-40000.txt"

# "WALL CPU": the best of three runs of a command reading FILE on standard input.
measure() {
    local file=$1
    shift
    local best_wall="" best_cpu=""
    for _ in 1 2 3; do
        local t
        t=$( { TIMEFORMAT='%R %U %S'; time "$@" < "$file" > /dev/null 2>&1; } 2>&1 )
        read -r wall user sys <<< "$t"
        local cpu
        cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')
        best_wall=$(awk -v a="$wall" -v b="${best_wall:-$wall}" 'BEGIN { print (a < b ? a : b) }')
        best_cpu=$(awk -v a="$cpu" -v b="${best_cpu:-$cpu}" 'BEGIN { print (a < b ? a : b) }')
    done
    echo "$best_wall $best_cpu"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "-" }'; }

# Prints one line: WHAT, both timings and the ratios (slow / fast) in wall and CPU time.
compare() {
    local what=$1 fast=$2 slow=$3
    read -r fw fc <<< "$fast"
    read -r sw sc <<< "$slow"
    printf '%-52s %7.3f s %7.3f s | %7.3f s %7.3f s | %6sx %6sx\n' "$what" "$fw" "$fc" "$sw" "$sc" \
        "$(ratio "$sw" "$fw")" "$(ratio "$sc" "$fc")"
}

printf '%-52s %19s | %19s | %15s\n' "" "kazumado (wall cpu)" "peer (wall cpu)" "ratio wall cpu"
compare "solve --fast --jobs 1 vs qqwing, top1465 first 1000" \
    "$(measure "$work/top1000.txt" "$cli" solve --fast --jobs 1)" \
    "$(measure "$work/top1000.txt" qqwing --solve --count-solutions --csv)"
compare "solve --fast --jobs 1 vs qqwing, 17-given first 5000" \
    "$(measure "$work/clue17-5000.txt" "$cli" solve --fast --jobs 1)" \
    "$(measure "$work/clue17-5000.txt" qqwing --solve --count-solutions --csv)"
rate=$(measure "$work/top1465.txt" "$cli" rate --jobs 1)
compare "rate --jobs 1 vs qqwing --solve --stats, top1465" "$rate" \
    "$(measure "$work/top1465.txt" qqwing --solve --stats --csv)"
if [ -n "$before" ]; then
    compare "rate --jobs 1 vs the older rate, top1465" "$rate" \
        "$(measure "$work/top1465.txt" "$before" rate)"
fi
echo
echo "--jobs 2 against --jobs 1 (ratio: throughput gained, wall time):"
compare "solve --fast, 17-given first 40000" \
    "$(measure "$work/clue17-40000.txt" "$cli" solve --fast --jobs 2)" \
    "$(measure "$work/clue17-40000.txt" "$cli" solve --fast --jobs 1)"
compare "rate, top1465" \
    "$(measure "$work/top1465.txt" "$cli" rate --jobs 2)" "$rate"
