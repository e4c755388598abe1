#!/usr/bin/env bash
# Makes tests/data from the full public puzzle lists: the small lists whole, the
# large ones as every k-th line from the first, so that a sample keeps the
# order (and the spread of grades) of its list. Run it only to renew the data;
# the tests read tests/data as committed.
#   scripts/make-test-data.sh FULL_LISTS_DIR
set -euo pipefail
src=${1:?usage: make-test-data.sh FULL_LISTS_DIR}
cd "$(dirname "$0")/.."
out=tests/data

# list path and k: 1 keeps every line
lists=(
    hard/magictour_top1465.txt 1
    hard/magictour_top95.txt 1
    hard/magictour_topn87.txt 1
    hard/magictour_topn234.txt 1
    hard/magictour_top100.txt 1
    hard/forum_hardest_1106.txt 1
    hard/forum_hardest_1905_11plus.txt 100
    hard/royle_17clue_49158.txt 100
    graded/kaggle3m_curated_5000.txt 5
    graded/sudoku_exchange_easy.txt 1
    graded/sudoku_exchange_medium.txt 1
    graded/sudoku_exchange_hard.txt 5
    graded/sudoku_exchange_diabolical.txt 5
    solutions/sudoku_exchange_with_solutions.txt 2
    invalid/serg_benchmark_10000.txt 10
    invalid/tdoku_test_puzzles.txt 1
    invalid/sudopedia_invalid_test_cases.txt 1
)
for ((i = 0; i < ${#lists[@]}; i += 2)); do
    path=${lists[i]}
    k=${lists[i + 1]}
    mkdir -p "$out/$(dirname "$path")"
    awk -v k="$k" '(NR - 1) % k == 0' "$src/$path" > "$out/$path"
    printf '%-48s every %3s: %6d lines\n' "$path" "$k" "$(wc -l < "$out/$path")"
done
