#!/usr/bin/env bash
# Checks `solve --fast` against `solve` on whole collections: the same result
# code for every puzzle and the same solution for code 0 (for code 8 the two
# grids may come in another order, so only the code is compared there).
# Usage: bench/check-fast-solve.sh [CLI] [FILE...]
#   CLI   kazumado-cli to run (default build/release/cli/kazumado-cli)
#   FILE  puzzle files (default: every file of hard/, graded/, solutions/ and
#         invalid/ under PUZZLES)
#   PUZZLES  (environment) a folder of puzzle lists laid out as tests/data, e.g.
#         the full lists (default tests/data)
# The exhaustive search takes long on the hardest lists: hours for all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/release/cli/kazumado-cli}
shift || true
if [ $# -eq 0 ]; then
    puzzles=${PUZZLES:-tests/data}
    set -- "$puzzles"/{hard,graded,solutions,invalid}/*.txt
fi
# Drops what may differ: the placements, and the grids of code 8.
comparable() {
    sed -E 's/"placements":[0-9]+,//; s/("result":8,"solutions":)\[[^]]*\]/\1[]/'
}
failed=0
for file in "$@"; do
    if diff <("$cli" solve "$file" | comparable) <("$cli" solve --fast "$file" | comparable) \
        > /dev/null; then
        echo "same   $file ($(grep -cv '^#' "$file") puzzles)"
    else
        echo "DIFFER $file"
        failed=1
    fi
done
exit $failed
