#!/usr/bin/env bash
# Writes the catalogue template: every source text the texts module, the
# walkthrough and the board window's Qt-free rooms (app/*/ but app/qt) ask the
# message catalogue for (the keywords of texts/Catalogue.h), as gettext's
# xgettext finds them.
#
#   scripts/catalogue-template.sh OUT.pot
#
# A translator brings a catalogue up to date with it:
#   scripts/catalogue-template.sh /tmp/kazumado.pot
#   msgmerge --update --no-fuzzy-matching texts/i18n/en.po /tmp/kazumado.pot
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/catalogue-template.sh OUT.pot" >&2; exit 2; }
cd "$(dirname "$0")/.."
# The window's messages break their lines with "\r", as its message boxes take
# them; gettext's warning about that escape is left out.
LC_ALL=C.UTF-8 xgettext --language=C++ --from-code=UTF-8 --sort-output --no-location \
    --keyword= --keyword=Tr --keyword=TrIn:1c,2 --keyword=TrNoop \
    --output="$1" texts/*.cpp walkthrough/*.cpp \
    $(find app -path app/qt -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort) \
    2> >(grep -v "should not contain the '\\\\r' escape sequence" >&2)
