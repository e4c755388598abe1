#!/usr/bin/env bash
# Checks every message catalogue in texts/i18n against the source texts the
# code asks for (scripts/catalogue-template.sh): each catalogue is well formed
# (msgfmt --check), translates every source text, none of them empty or fuzzy,
# and holds no entry the code no longer asks for (msgcmp both ways).
# Exits 77 (ctest: skipped) when gettext's tools are missing.
set -euo pipefail
for tool in xgettext msgfmt msgcmp; do
    command -v "$tool" >/dev/null || { echo "check-catalogues: no $tool, skipped" >&2; exit 77; }
done
cd "$(dirname "$0")/.."
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
scripts/catalogue-template.sh "$scratch/kazumado.pot"
# Without gettext's warning about the "\r" that breaks the window's message lines.
quiet() { "$@" 2> >(grep -v "should not contain the '\\\\r' escape sequence" >&2); }
status=0
for catalogue in texts/i18n/*.po; do
    quiet msgfmt --check -o /dev/null "$catalogue" || status=1
    quiet msgcmp "$catalogue" "$scratch/kazumado.pot" || status=1
    quiet msgcmp --use-untranslated "$scratch/kazumado.pot" "$catalogue" || status=1
done
exit "$status"
