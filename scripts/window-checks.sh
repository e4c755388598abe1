#!/usr/bin/env bash
# Checks what only the real window shows, on a virtual display (Xvfb): the
# pointer and the keys through xdotool, the screen read back with ImageMagick
# and compared by pixels.
#
#   scripts/window-checks.sh KAZUMADO
#
# KAZUMADO is the program to run. Exits 0 when every check passed, 1 when one
# failed, 77 when Xvfb, xdotool or ImageMagick is missing (ctest: skipped).
# With KZ_WINDOW_PICTURES=FOLDER the screen at each check is saved there.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/window-checks.sh KAZUMADO" >&2; exit 2; }
program="$(realpath "$1")"
for tool in Xvfb xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "window-checks: no $tool, skipped" >&2; exit 77; }
done

scratch="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

screen_width=1024
screen_height=768
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
    >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "window-checks: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"
unset WAYLAND_DISPLAY

failures=0
checks=0
check() {  # check WHAT CONDITION: CONDITION is shell code
    checks=$((checks + 1))
    [ -z "${KZ_WINDOW_PICTURES:-}" ] || import -window root "$KZ_WINDOW_PICTURES/check-$checks.png"
    if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1" >&2; failures=$((failures + 1)); fi
}
# Retries a condition for up to 20 seconds (the sanitizer build starts slowly).
wait_until() {
    for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done
    return 1
}
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# The colour of the screen pixel (x, y) as "r,g,b".
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 | sed 's/^[^(]*(\([0-9]*,[0-9]*,[0-9]*\).*/\1/'
}
# Saves the screen region W×H at (X, Y) as FILE.
grab() { import -window root -crop "$3x$4+$1+$2" +repage "$5"; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }

# The program in a folder of its own: no settings file, so the start-up message
# says so; Return closes it. The main window is the largest window of its caption.
folder="$scratch/app"
mkdir -p "$folder/data"
# A working file whose first column holds givens 1.
printf '\x90\x94\x93\xc6Working\x8a\xc2\x8b\xabFile\r\r\r\r4\r\r\r' >"$folder/data/a.dat"
for table in cells givens marks; do
    for _ in $(seq 9); do printf '%s\r' "$([ $table = marks ] && echo 000000000 || echo 100000000)"; done
    printf '\r\r'
done >>"$folder/data/a.dat"
printf 'end DATA\r\r\n' >>"$folder/data/a.dat"
# A working file with a pattern of 18 givens, two in every row and column and
# none in the middle cell, on which the basic generator makes no question soon.
pattern_rows=(010001000 001000100 000100010 000010001 100001000 010000100 001000010 000100001 100010000)
printf '\x90\x94\x93\xc6Working\x8a\xc2\x8b\xabFile\r\r\r\r4\r\r\r' >"$folder/data/b.dat"
for table in cells givens marks; do
    for row in "${pattern_rows[@]}"; do printf '%s\r' "$([ $table = marks ] && echo 000000000 || echo "$row")"; done
    printf '\r\r'
done >>"$folder/data/b.dat"
printf 'end DATA\r\r\n' >>"$folder/data/b.dat"
(cd "$folder" && exec env QT_QPA_PLATFORM=xcb "$program") >"$scratch/kazumado.log" 2>&1 &
pids+=($!)
main_window=""
find_main_window() {
    local id area best=0
    for id in $(windows_named '^カズマド$'); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        area=$((WIDTH * HEIGHT))
        if [ "$area" -gt "$best" ]; then main_window="$id" best=$area; fi
    done
    [ "$best" -gt 100000 ]
}
only_main_window() { [ "$(windows_named '^カズマド$' | wc -l)" -eq 1 ]; }
wait_until find_main_window || { echo "window-checks: no main window" >&2; cat "$scratch/kazumado.log" >&2; exit 1; }
start_message_open() { [ "$(windows_named '^カズマド$' | wc -l)" -ge 2 ]; }
wait_until start_message_open || true
xdotool key Return
wait_until only_main_window
sleep 0.5

# The client area of panel size 4 is 768 × 608 under the menu bar; board cell
# (x, y) spans 64 pixels from (175, 15).
eval "$(xdotool getwindowgeometry --shell "$main_window")"
left=$X
top=$Y
client_top=$((Y + HEIGHT - 608))
cell_centre_x() { echo $((left + 175 + 64 * ($1 - 1) + 32)); }
cell_centre_y() { echo $((client_top + 15 + 64 * ($1 - 1) + 32)); }
# A point of cell (x, y)'s background, clear of its digit.
cell_background() { echo $((left + 175 + 64 * ($1 - 1) + 8)) $((client_top + 15 + 64 * ($2 - 1) + 8)); }

# Ctrl shortcuts work at once after a file was opened by a double click in the
# open dialog: Ctrl+D turns the thin grid lines from gray to silver.
open_dialog=""
find_open_dialog() { open_dialog="$(windows_named '^開く$' | head -n1)"; [ -n "$open_dialog" ]; }
no_open_dialog() { ! find_open_dialog; }
xdotool key alt+f
sleep 0.3
xdotool key o
if wait_until find_open_dialog; then
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$open_dialog")"
    # The first file of the list, below the column headings.
    xdotool mousemove $((X + 150)) $((Y + 70))
    sleep 0.2
    xdotool click --repeat 2 --delay 80 1
    sleep 1
    xdotool mousemove $((left + 600)) $((client_top + 280))
    sleep 0.3
    thin_line=("$((left + 175 + 64))" "$(cell_centre_y 5)")
    before="$(pixel "${thin_line[@]}")"
    xdotool key ctrl+d
    sleep 0.5
    check "Ctrl+D right after the dialog turns the grid from gray to silver" \
        '[ "$before,$(pixel "${thin_line[@]}")" = "128,128,128,192,192,192" ]'
    check "a double click in the open dialog opened the file" \
        '[ "$(pixel $(cell_background 1 1))" = "240,240,240" ]'
else
    check "Alt+F, O opens the open dialog" false
fi

# A message placed left of the window, which stands at the screen's left edge,
# is moved right just enough to be whole: Ctrl+3 asks at (Left - 46, Top + 185).
question=""
find_question() { question="$(windows_named '^ $' | head -n1)"; [ -n "$question" ]; }
xdotool key ctrl+3
if wait_until find_question; then
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$question")"
    check "the question stands at the screen's left edge, at its own height" \
        '[ "$left" -eq 0 ] && [ "$X" -eq 0 ] && [ "$Y" -eq $((top + 185)) ]'
    check "the question is wholly on the screen" \
        '[ $((X + WIDTH)) -le $screen_width ] && [ $((Y + HEIGHT)) -le $screen_height ]'
    grab "$X" "$Y" "$WIDTH" "$HEIGHT" "$scratch/question-on-screen.png"
    import -window "$question" "$scratch/question.png"
    check "the screen shows the whole question, pixel for pixel" \
        'same_picture "$scratch/question-on-screen.png" "$scratch/question.png"'
    xdotool key Escape
    wait_until only_main_window
else
    check "Ctrl+3 asks its question" false
fi

# After a menu opened by a click was closed with Esc, a letter is the board's:
# G marks the empty cursor cell (5, 5) yellow-green and opens no menu.
menu_area=(230 "$client_top" 160 200)
xdotool mousemove $((left + 110)) $((client_top - 10)) click 1
sleep 0.5
xdotool key Escape
sleep 0.3
xdotool mousemove "$(cell_centre_x 8)" "$(cell_centre_y 8)"
sleep 0.3
grab "${menu_area[@]}" "$scratch/before-g.png"
xdotool key g
sleep 0.5
grab "${menu_area[@]}" "$scratch/after-g.png"
check "G after a menu closed with Esc marks the cursor cell" \
    '[ "$(pixel "$(cell_centre_x 5)" "$(cell_centre_y 5)")" = "128,255,128" ]'
check "G after a menu closed with Esc opens no menu" \
    'same_picture "$scratch/before-g.png" "$scratch/after-g.png"'
xdotool key alt+g
sleep 0.5
grab "${menu_area[@]}" "$scratch/after-alt-g.png"
check "Alt+G still opens its menu" \
    '! same_picture "$scratch/before-g.png" "$scratch/after-alt-g.png"'
xdotool key Escape
sleep 0.2
xdotool key Escape
sleep 0.3

# A long run stays alive and ends on Esc at once: the basic generator on the
# pattern of b.dat counts its tries in the information panel until its budget
# of tries is used up and it asks whether to go on. Yes starts the next budget
# and Esc right after it lands in the run; G sent 0.2 seconds later is the
# board's again (during the run keys are ignored) and marks the empty cursor
# cell (5, 5).
xdotool key alt+f
sleep 0.3
xdotool key o
if wait_until find_open_dialog; then
    sleep 0.5
    xdotool type b.dat
    xdotool key Return
    wait_until no_open_dialog
    sleep 0.5
    counter_area=("$((left + 16))" "$((client_top + 384))" 120 14)
    # The menu 設問生成 opened by a click on its title, then its item 生成(基本)(&B).
    xdotool mousemove $((left + 275)) $((client_top - 10)) click 1
    sleep 0.5
    xdotool key b
    sleep 0.1
    grab "${counter_area[@]}" "$scratch/counter-1.png"
    sleep 0.15
    grab "${counter_area[@]}" "$scratch/counter-2.png"
    check "the try counter moves while the generator runs" \
        '! same_picture "$scratch/counter-1.png" "$scratch/counter-2.png"'
    if wait_until find_question; then
        sleep 0.3
        xdotool key --delay 30 Return Escape
    else
        check "the generator asks whether to go on after its budget" false
    fi
    sleep 0.2
    xdotool key g
    sleep 0.5
    check "Esc ends the run within 0.2 seconds: G marks the cursor cell" \
        '[ "$(pixel "$(cell_centre_x 5)" "$(cell_centre_y 5)")" = "128,255,128" ]'
    check "the pattern stays on the board" \
        '[ "$(pixel $(cell_background 1 5))" = "240,240,240" ]'
    check "no question after Esc" only_main_window
else
    check "Alt+F, O opens the open dialog for b.dat" false
fi

[ "$failures" -eq 0 ] || { echo "window-checks: $failures failed" >&2; exit 1; }
echo "window-checks: all passed"
