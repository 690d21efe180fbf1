#!/usr/bin/env bash
# A real double-click on a painted map field: the field ends white and empty, and the
# status line says so at once; Ctrl+Z brings back the field as it was before the first
# click, the status line with it. The screen reader and the saved file's bytes tell.
# usage: double_click.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

saves_only_the_field_beside() {
    local -A fields=([47]='<t>0</t><u></u><c></c>')
    e2e_world_bytes fields | cmp -s - "$E2E_DIR/svet.xml"
}

# Two presses and releases at one point, as quick as a hand makes them.
double_click_cell() {
    xdotool mousemove $(atspi cell "$1" "$2" | cut -d'|' -f2) click --repeat 2 --delay 50 1
}
read_as_empty() { [ "$(cell_name 4 6)" = "řádek 4, sloupec 6: prázdné" ]; }

atspi_start "$1"
click_cell 4 6
e2e_wait_for_accessible label "4×6  0;;"
# A click on the field beside, far enough away that the double-click's first click
# cannot make a double-click with the one before it.
click_cell 4 7
e2e_wait_for_accessible label "4×7  0;;"
double_click_cell 4 6
e2e_wait_for_accessible label "4×6  "
e2e_wait_for "the field read as empty" read_as_empty
e2e_click_twips 2887 382 # "Uložit"
e2e_wait_for "the world saved without the field" saves_only_the_field_beside
e2e_key ctrl+z
e2e_wait_for_accessible label "4×6  0;;"
echo "1 passed, 0 failed"
