#!/usr/bin/env bash
# Checks the program's message catalogues against the texts the code asks for.
# - Every gettext catalogue in texts/i18n, against the source texts of the
#   Qt-free code (scripts/catalogue-template.sh): each is well formed
#   (msgfmt --check), translates every source text, none of them empty or
#   fuzzy, and holds no entry the code no longer asks for (msgcmp both ways).
# - The Qt catalogue app/qt/i18n/kazumado_en.ts, against the texts of app/qt/
#   and dialogs/ as Qt's lupdate finds them, run on a copy: a text the
#   catalogue lacks comes in unfinished, an entry the code no longer uses turns
#   vanished or obsolete, and any of those, or an unfinished or empty
#   translation, fails; so does a copy that lupdate changed otherwise.
# KZ_LUPDATE names Qt 6's lupdate (ctest passes the one the build found);
# without it lupdate is looked for on the PATH and among Qt 6's tools. A part
# whose tools are missing is skipped; the script exits 77 (ctest: skipped)
# when one was and nothing failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
skipped=0

check_gettext_catalogues() {
    local tool catalogue
    for tool in xgettext msgfmt msgcmp; do
        command -v "$tool" >/dev/null || { echo "check-catalogues: no $tool, gettext catalogues skipped" >&2; skipped=1; return; }
    done
    scripts/catalogue-template.sh "$scratch/kazumado.pot"
    # Without gettext's warning about the "\r" that breaks the window's message lines.
    quiet() { "$@" 2> >(grep -v "should not contain the '\\\\r' escape sequence" >&2); }
    for catalogue in texts/i18n/*.po; do
        quiet msgfmt --check -o /dev/null "$catalogue" || status=1
        quiet msgcmp "$catalogue" "$scratch/kazumado.pot" || status=1
        quiet msgcmp --use-untranslated "$scratch/kazumado.pot" "$catalogue" || status=1
    done
}

find_lupdate() {
    local candidate
    for candidate in "${KZ_LUPDATE:-}" "$(command -v lupdate || true)" /usr/lib/qt6/bin/lupdate; do
        if [ -n "$candidate" ] && [ -x "$candidate" ] && "$candidate" -version 2>/dev/null | grep -q ' 6\.'; then
            echo "$candidate"
            return
        fi
    done
}

check_qt_catalogue() {
    local lupdate ts=app/qt/i18n/kazumado_en.ts
    lupdate="$(find_lupdate)"
    [ -n "$lupdate" ] || { echo "check-catalogues: no Qt 6 lupdate, $ts skipped" >&2; skipped=1; return; }
    cp "$ts" "$scratch/kazumado_en.ts"
    "$lupdate" -silent -locations none app/qt dialogs -ts "$scratch/kazumado_en.ts"
    python3 - "$scratch/kazumado_en.ts" "$ts" <<'PYTHON' || status=1
import sys
import xml.etree.ElementTree as ET

problems = []
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind == "unfinished" and not (translation.text or "").strip() and source:
            kind = "not in the catalogue, or untranslated"
        elif kind in ("vanished", "obsolete"):
            kind = "no longer used by the code"
        elif kind is None and not (translation.text or "").strip():
            kind = "empty"
        if kind:
            problems.append(f"{sys.argv[2]}: [{name}] {source!r}: {kind}")
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PYTHON
    if ! cmp -s "$ts" "$scratch/kazumado_en.ts"; then
        echo "$ts: not as lupdate writes it for the code; bring it up to date with" >&2
        echo "  $lupdate -locations none app/qt dialogs -ts $ts" >&2
        diff -u "$ts" "$scratch/kazumado_en.ts" | head -40 >&2 || true
        status=1
    fi
}

check_gettext_catalogues
check_qt_catalogue
if [ "$status" -eq 0 ] && [ "$skipped" -eq 1 ]; then exit 77; fi
exit "$status"
