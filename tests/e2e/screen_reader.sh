#!/usr/bin/env bash
# What a screen reader gets from the running editor: the focused map carries its name,
# the palette pictures are radio buttons checked by the selection, and painting the
# focused field announces the field's new name.
# usage: screen_reader.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

fail() {
    echo "$*" >&2
    exit 1
}
focus_is() { [ "$(atspi focused)" = "$1" ]; }
checked() { atspi states "radio button" "$1" | grep -x checked >/dev/null; }

atspi_start "$1"
e2e_wait_for "the focus on the map named \"Mapa světa\"" focus_is "table|Mapa světa"

checked Normál || fail "Normál is not checked at start"
checked Skála && fail "Skála is checked before it is chosen"
click_object "radio button" Skála
e2e_wait_for "Skála checked" announced "radio button|Skála|checked|1"
checked Normál && fail "Normál stays checked after Skála is chosen"
click_object "radio button" Bažina 3
e2e_wait_for "the focus on Bažina" announced "radio button|Bažina|focused|1"
checked Skála || fail "a right click on Bažina took the check from Skála"

click_cell 2 3
e2e_wait_for "the clicked field's new name" announced "table cell|řádek 2, sloupec 3: 2;;"
e2e_key Down space
e2e_wait_for "the focused field's new name" announced "table cell|řádek 3, sloupec 3: 2;;"
echo "1 passed, 0 failed"
