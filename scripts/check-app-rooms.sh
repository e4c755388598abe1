#!/usr/bin/env bash
# The rooms of app/ point one way. Each room may include itself and the rooms
# named for it below, which lie under it: window/ is the floor (the Workbench,
# geometry, rendering, panel size) and includes no other room; input/ (keys,
# mouse, start-up, dropped files) may call the command rooms; qt/ is the top.
# So no two rooms include each other. Prints every include that breaks this
# and fails; an app/ folder missing from the list fails too.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [window]=""
    [results]="window"
    [links]="window"
    [files]="window"
    [commands]="window results links files"
    [input]="window results links files commands"
    [qt]="window results links files commands input"
)

status=0
for dir in app/*/; do
    room=$(basename "$dir")
    if [[ ! -v allowed[$room] ]]; then
        echo "app/$room/ is not in the list of rooms of $0"
        status=1
        continue
    fi
    while IFS=: read -r file included; do
        target=${included#app/}
        target=${target%%/*}
        [[ $target == "$room" || " ${allowed[$room]} " == *" $target "* ]] && continue
        echo "$file includes $included: $room/ may include only: ${allowed[$room]:-no other room}"
        status=1
    done < <(grep -rHo '^#include "app/[^"]*"' "$dir" | sed 's/#include "\(.*\)"/\1/')
done
exit $status
