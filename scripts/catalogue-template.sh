#!/usr/bin/env bash
# Writes the catalogue template: every source text the texts module and the
# walkthrough ask the message catalogue for (the keywords of texts/Catalogue.h),
# as gettext's xgettext finds them.
#
#   scripts/catalogue-template.sh OUT.pot
#
# A translator brings a catalogue up to date with it:
#   scripts/catalogue-template.sh /tmp/kazumado.pot
#   msgmerge --update --no-fuzzy-matching texts/i18n/en.po /tmp/kazumado.pot
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/catalogue-template.sh OUT.pot" >&2; exit 2; }
cd "$(dirname "$0")/.."
LC_ALL=C.UTF-8 xgettext --language=C++ --from-code=UTF-8 --sort-output --no-location \
    --keyword= --keyword=Tr --keyword=TrIn:1c,2 --keyword=TrNoop \
    --output="$1" texts/*.cpp walkthrough/*.cpp
