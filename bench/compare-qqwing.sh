#!/usr/bin/env bash
# Side by side with Debian's qqwing, a peer measured against (never a
# dependency of the program): the fast solve, the rating, and the gain of
# --jobs 2. Prints seconds (wall and CPU, the best of RUNS runs) and ratios.
# Usage: bench/compare-qqwing.sh [CLI] [CLI-BEFORE]
#   CLI         kazumado-cli to measure (default build/release/cli/kazumado-cli)
#   CLI-BEFORE  an older kazumado-cli to compare `rate` with (optional)
#   RUNS        (environment) runs of each command, taken in turn (default 5)
#   PUZZLES     (environment) a folder of puzzle lists laid out as tests/data,
#               e.g. the full lists (default tests/data, whose large lists are
#               samples)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/release/cli/kazumado-cli}
before=${2:-}
puzzles=${PUZZLES:-tests/data}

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

# Each pair of commands runs in turn, RUNS times (default 5), so that both meet
# the same load on a shared machine; the best wall and CPU times count.
runs=${RUNS:-5}

# shellcheck source=bench/timing.sh
source bench/timing.sh

smaller() { awk -v a="$1" -v b="${2:-$1}" 'BEGIN { print (a < b ? a : b) }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "-" }'; }

# Prints one line: WHAT, the best timings of both commands on FILE and the
# ratios (slow / fast) in wall and CPU time. FAST and SLOW name arrays that
# hold the commands.
compare() {
    local what=$1 file=$2
    local -n fast_command=$3 slow_command=$4
    local fw="" fc="" sw="" sc="" wall cpu
    for _ in $(seq "$runs"); do
        read -r wall cpu <<< "$(run_once "$file" "${fast_command[@]}")"
        fw=$(smaller "$wall" "$fw")
        fc=$(smaller "$cpu" "$fc")
        read -r wall cpu <<< "$(run_once "$file" "${slow_command[@]}")"
        sw=$(smaller "$wall" "$sw")
        sc=$(smaller "$cpu" "$sc")
    done
    printf '%-52s %7.3f s %7.3f s | %7.3f s %7.3f s | %6sx %6sx\n' "$what" "$fw" "$fc" "$sw" "$sc" \
        "$(ratio "$sw" "$fw")" "$(ratio "$sc" "$fc")"
}

fast_solve=("$cli" solve --fast --jobs 1)
fast_solve_2=("$cli" solve --fast --jobs 2)
rate=("$cli" rate --jobs 1)
rate_2=("$cli" rate --jobs 2)
rate_before=("$before" rate)
qq_count=(qqwing --solve --count-solutions --csv)
qq_stats=(qqwing --solve --stats --csv)

printf '%-52s %19s | %19s | %15s\n' "" "kazumado (wall cpu)" "peer (wall cpu)" "ratio wall cpu"
compare "solve --fast --jobs 1 vs qqwing, top1465 first 1000" "$work/top1000.txt" fast_solve qq_count
compare "solve --fast --jobs 1 vs qqwing, 17-given first 5000" "$work/clue17-5000.txt" \
    fast_solve qq_count
compare "rate --jobs 1 vs qqwing --solve --stats, top1465" "$work/top1465.txt" rate qq_stats
if [ -n "$before" ]; then
    compare "rate --jobs 1 vs the older rate, top1465" "$work/top1465.txt" rate rate_before
fi
echo
echo "--jobs 2 against --jobs 1 (ratio: throughput gained, wall time):"
compare "solve --fast, 17-given first 40000" "$work/clue17-40000.txt" fast_solve_2 fast_solve
compare "rate, top1465" "$work/top1465.txt" rate_2 rate
