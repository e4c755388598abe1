#!/usr/bin/env bash
# Checks what only the real window shows, on a virtual display (Xvfb): the
# pointer and the keys through xdotool, the screen read back with ImageMagick
# and compared by pixels. Every step waits for what it needs on the screen (a
# window, a pixel, a picture), never for a fixed time.
#
#   scripts/window-checks.sh KAZUMADO
#
# KAZUMADO is the program to run. Exits 0 when every check passed, 1 when one
# failed, 77 when Xvfb, xdotool or ImageMagick is missing (ctest: skipped).
# With KZ_WINDOW_PICTURES=FOLDER the screen at each check is saved there.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/window-checks.sh KAZUMADO" >&2; exit 2; }
program="$(realpath "$1")"
for tool in Xvfb xdotool import compare identify; do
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
# The time in microseconds.
now_us() { echo "${EPOCHREALTIME//[.,]/}"; }
# Retries a condition every tenth of a second until it holds, for up to
# $wait_seconds seconds (20 by default: the sanitizer build starts slowly).
wait_until() {
    local deadline=$(($(now_us) + ${wait_seconds:-20} * 1000000))
    until "$@"; do
        [ "$(now_us)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# The colour of the screen pixel (x, y) as "r,g,b".
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 | sed 's/^[^(]*(\([0-9]*,[0-9]*,[0-9]*\).*/\1/'
}
# Saves the screen region W×H at (X, Y) as FILE.
grab() { import -window root -crop "$3x$4+$1+$2" +repage "$5"; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
# Whether the screen region X Y W H shows the picture FILE.
region_shows() { grab "$1" "$2" "$3" "$4" "$scratch/now.png" && same_picture "$5" "$scratch/now.png"; }
region_changed() { ! region_shows "$@"; }
# Whether the screen region X Y W H holds more than one colour (text, a list).
region_drawn() {
    grab "$1" "$2" "$3" "$4" "$scratch/drawn.png"
    [ "$(identify -format %k "$scratch/drawn.png")" -gt 1 ]
}
# Presses KEYS (or, with "click X Y", clicks there) and waits until the screen
# region AREA (X Y W H) changed: a menu opened over it.
open_menu() {
    local area=("${@: -4}")
    grab "${area[@]}" "$scratch/menu-closed.png"
    if [ "$1" = click ]; then xdotool mousemove "$2" "$3" click 1; else xdotool key "$1"; fi
    wait_until region_changed "${area[@]}" "$scratch/menu-closed.png"
}
# Presses Escape and waits until the region AREA shows what it showed before
# open_menu.
close_menu() {
    xdotool key Escape
    wait_until region_shows "$@" "$scratch/menu-closed.png"
}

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
# A configuration folder of its own: the user's language choice does not reach the checks.
(cd "$folder" && exec env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$scratch/config" "$program") \
    >"$scratch/kazumado.log" 2>&1 &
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
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# A thin grid line, gray until Ctrl+D turns it silver; the start-up message
# was drawn over it, so the board is whole again when it is gray.
thin_line=("$((left + 175 + 64))" "$(cell_centre_y 5)")
wait_until pixel_is "${thin_line[@]}" 128,128,128
wait_until has_focus "$main_window"
# Below the menu bar's left end, where the File menu opens.
file_menu_area=("$((left + 10))" "$((client_top + 10))" 100 60)

# Ctrl shortcuts work at once after a file was opened by a double click in the
# open dialog: Ctrl+D turns the thin grid lines from gray to silver.
open_dialog=""
find_open_dialog() { open_dialog="$(windows_named '^開く$' | head -n1)"; [ -n "$open_dialog" ]; }
no_open_dialog() { ! find_open_dialog; }
# The open dialog has the keyboard and lists the folder's files: its first row,
# below the column headings, is drawn.
open_dialog_ready() {
    has_focus "$open_dialog" || return 1
    eval "$(xdotool getwindowgeometry --shell "$open_dialog")"
    region_drawn $((X + 100)) $((Y + 62)) 150 16
}
open_menu alt+f "${file_menu_area[@]}"
xdotool key o
if wait_until find_open_dialog && wait_until open_dialog_ready; then
    eval "$(xdotool getwindowgeometry --shell "$open_dialog")"
    # The first file of the list, below the column headings.
    xdotool mousemove $((X + 150)) $((Y + 70))
    xdotool click --repeat 2 --delay 80 1
    wait_until no_open_dialog
    xdotool mousemove $((left + 600)) $((client_top + 280))
    check "a double click in the open dialog opened the file" \
        'wait_until pixel_is $(cell_background 1 1) 240,240,240'
    before="$(pixel "${thin_line[@]}")"
    xdotool key ctrl+d
    check "Ctrl+D right after the dialog turns the grid from gray to silver" \
        '[ "$before" = 128,128,128 ] && wait_until pixel_is "${thin_line[@]}" 192,192,192'
else
    check "Alt+F, O opens the open dialog" false
fi

# A message placed left of the window, which stands at the screen's left edge,
# is moved right just enough to be whole: Ctrl+3 asks at (Left - 46, Top + 185).
question=""
find_question() { question="$(windows_named '^ $' | head -n1)"; [ -n "$question" ]; }
# The question has the keyboard and the screen shows it whole, as it drew itself.
question_shown() {
    has_focus "$question" || return 1
    eval "$(xdotool getwindowgeometry --shell "$question")"
    import -window "$question" "$scratch/question.png"
    region_shows "$X" "$Y" "$WIDTH" "$HEIGHT" "$scratch/question.png"
}
xdotool key ctrl+3
if wait_until find_question; then
    check "the screen shows the whole question, pixel for pixel" 'wait_until question_shown'
    eval "$(xdotool getwindowgeometry --shell "$question")"
    check "the question stands at the screen's left edge, at its own height" \
        '[ "$left" -eq 0 ] && [ "$X" -eq 0 ] && [ "$Y" -eq $((top + 185)) ]'
    check "the question is wholly on the screen" \
        '[ $((X + WIDTH)) -le $screen_width ] && [ $((Y + HEIGHT)) -le $screen_height ]'
    xdotool key Escape
    wait_until only_main_window
else
    check "Ctrl+3 asks its question" false
fi

# After a menu opened by a click was closed with Esc, a letter is the board's:
# G marks the empty cursor cell (5, 5) yellow-green and opens no menu.
menu_area=(230 "$client_top" 160 200)
open_menu click $((left + 110)) $((client_top - 10)) "${menu_area[@]}"
close_menu "${menu_area[@]}"
xdotool mousemove "$(cell_centre_x 8)" "$(cell_centre_y 8)"
grab "${menu_area[@]}" "$scratch/before-g.png"
xdotool key g
check "G after a menu closed with Esc marks the cursor cell" \
    'wait_until pixel_is "$(cell_centre_x 5)" "$(cell_centre_y 5)" 128,255,128'
check "G after a menu closed with Esc opens no menu" \
    'region_shows "${menu_area[@]}" "$scratch/before-g.png"'
menu_bar=("$left" "$((client_top - 20))" 400 18)
grab "${menu_bar[@]}" "$scratch/menu-bar.png"
check "Alt+G still opens its menu" 'open_menu alt+g "${menu_area[@]}"'
# The first Esc closes the menu, the second leaves the menu bar.
close_menu "${menu_area[@]}"
xdotool key Escape
wait_until region_shows "${menu_bar[@]}" "$scratch/menu-bar.png"

# A long run stays alive and ends on Esc at once: the basic generator on the
# pattern of b.dat counts its tries in the information panel until its budget
# of tries is used up and it asks whether to go on. Yes starts the next budget
# and Esc right after it lands in the run; the run ends and clears its counter
# at once: in a tenth of the time the first budget took, which a busy machine
# stretches alike. G is then the board's again (during the run keys are
# ignored) and marks the empty cursor cell (5, 5).
open_menu alt+f "${file_menu_area[@]}"
xdotool key o
if wait_until find_open_dialog && wait_until open_dialog_ready; then
    xdotool type b.dat
    xdotool key Return
    wait_until no_open_dialog
    # b.dat's pattern has a given at (2, 1), a.dat none.
    wait_until pixel_is $(cell_background 2 1) 240,240,240
    counter_area=("$((left + 16))" "$((client_top + 384))" 120 14)
    grab "${counter_area[@]}" "$scratch/no-counter.png"
    # The menu 設問生成 opened by a click on its title, then its item 生成(基本)(&B).
    open_menu click $((left + 275)) $((client_top - 10)) "${menu_area[@]}"
    xdotool key b
    wait_until region_changed "${counter_area[@]}" "$scratch/no-counter.png"
    run_started=$(now_us)
    grab "${counter_area[@]}" "$scratch/counter.png"
    check "the try counter moves while the generator runs" \
        'wait_until region_changed "${counter_area[@]}" "$scratch/counter.png"'
    # A budget takes seconds, longer on a busy machine.
    if wait_seconds=120 wait_until find_question && wait_until has_focus "$question"; then
        budget=$(($(now_us) - run_started))
        xdotool key --delay 30 Return Escape
        esc_sent=$(now_us)
        wait_until region_shows "${counter_area[@]}" "$scratch/no-counter.png"
        stopping=$(($(now_us) - esc_sent))
        echo "window-checks: a budget took $((budget / 1000)) ms, Esc $((stopping / 1000)) ms"
        check "Esc ends the run at once: the try counter goes" '[ $((10 * stopping)) -le "$budget" ]'
    else
        check "the generator asks whether to go on after its budget" false
    fi
    xdotool key g
    check "after the run G marks the cursor cell" \
        'wait_until pixel_is "$(cell_centre_x 5)" "$(cell_centre_y 5)" 128,255,128'
    check "the pattern stays on the board" \
        '[ "$(pixel $(cell_background 1 5))" = "240,240,240" ]'
    check "no question after Esc" only_main_window
else
    check "Alt+F, O opens the open dialog for b.dat" false
fi

[ "$failures" -eq 0 ] || { echo "window-checks: $failures failed" >&2; exit 1; }
echo "window-checks: all passed"
