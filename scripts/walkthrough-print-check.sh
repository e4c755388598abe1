#!/usr/bin/env bash
# Prints the walkthrough of a puzzle list to PDF with headless chromium and
# checks that no step is split across pages: every page must begin with the
# heading of a step, of a step's trial, of a puzzle or of the end, never in
# the middle of one of them.
#
#   scripts/walkthrough-print-check.sh KAZUMADO-CLI PUZZLES [COUNT [PDF [LANG]]]
#
# Takes the first COUNT puzzles of the list (all when COUNT is 0 or not
# given), written in LANG (ja or en; ja when not given). Exits 0 when every
# page begins so, 1 when one does not (its page number and first line are
# printed), 77 when chromium or pdftotext is missing (ctest: skipped). The PDF
# is kept when its path is given (not empty).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: scripts/walkthrough-print-check.sh KAZUMADO-CLI PUZZLES [COUNT [PDF [LANG]]]" >&2; exit 2; }
cli="$(realpath "$1")"
puzzles="$(realpath "$2")"
for tool in chromium pdftotext pdfinfo; do
    command -v "$tool" >/dev/null || { echo "walkthrough-print-check: no $tool, skipped" >&2; exit 77; }
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
count="${3:-0}"
pdf="${4:-$scratch/walkthrough.pdf}"
lang="${5:-ja}"

if [ "$count" -gt 0 ]; then head -n "$count" "$puzzles"; else cat "$puzzles"; fi \
    | "$cli" walkthrough --format html --lang "$lang" >"$scratch/walkthrough.html" || true
chromium --headless --no-sandbox --disable-gpu --user-data-dir="$scratch/profile" \
    --no-pdf-header-footer --print-to-pdf="$pdf" "file://$scratch/walkthrough.html" \
    >"$scratch/chromium.log" 2>&1
pages="$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')"

# A page's first line of text: a heading that starts a part kept on one page.
# pdftotext ends every page with a form feed; the text is read once, page by page.
if [ "$lang" = en ]; then
    starts='^(Kazumado walkthrough|Legend|[0-9]+: |Step [0-9]+|The techniques stop here|Solved|Difficulty:|Steps:)'
else
    starts='^(カズマド 解説|凡例|[0-9]+: |手順 [0-9]+|ここで手が止まりました|完成|難易度 ：|手順数 ：)'
fi
pdftotext -layout "$pdf" "$scratch/walkthrough.txt"
mapfile -d $'\f' -t texts <"$scratch/walkthrough.txt"
failed=0
for ((page = 1; page <= pages; ++page)); do
    first="$(sed 's/^ *//' <<<"${texts[page - 1]}" | grep -m1 -v '^$' || true)"
    if ! grep -Eq "$starts" <<<"$first"; then
        echo "page $page begins inside a step: $first"
        failed=1
    fi
done
echo "walkthrough-print-check: $pages pages"
exit "$failed"
