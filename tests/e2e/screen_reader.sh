#!/usr/bin/env bash
# What a screen reader gets from the running editor: the focused map carries its name,
# the palette pictures are radio buttons checked by the selection, and painting the
# focused field announces the field's new name.
# usage: screen_reader.sh PROGRAM   (run under xvfb-run and dbus-run-session)
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"
start_editor "$1"
watch_events

fail() {
    echo "$*" >&2
    exit 1
}

focus_is() { [ "$(atspi focused)" = "$1" ]; }
wait_until focus_is "table|Mapa světa" || fail "the focus at start is on: $(atspi focused)"

checked() { atspi states "radio button" "$1" | grep -x checked >/dev/null; }
checked Normál || fail "Normál is not checked at start"
checked Skála && fail "Skála is checked before it is chosen"
read -r x y width height < <(atspi find "radio button" Skála)
click_at $((x + width / 2)) $((y + height / 2))
wait_until announced "radio button|Skála|checked|1"
checked Normál && fail "Normál stays checked after Skála is chosen"
read -r x y width height < <(atspi find "radio button" Bažina)
click_at $((x + width / 2)) $((y + height / 2)) 3
checked Skála || fail "a right click on Bažina took the check from Skála"

click_cell 2 3
wait_until announced "table cell|řádek 2, sloupec 3: 2;;"
xdotool key Down space
wait_until announced "table cell|řádek 3, sloupec 3: 2;;"
echo "1 passed, 0 failed"
