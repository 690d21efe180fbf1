#!/usr/bin/env bash
# The map's tools under real X input: a right-click on a field takes its field type into
# the palette and the next click paints it; Shift held through a click fills the corner
# that a wall of rock closes off, and one Ctrl+Z takes the whole fill back. The screen
# reader and the saved file's bytes tell.
# usage: map_tools.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

# The wall, and the field painted with the pick, each rock; with the fill, the corner
# inside the wall Normál.
saves() {
    local -A fields=([2]='<t>2</t><u></u><c></c>' [12]='<t>2</t><u></u><c></c>'
        [20]='<t>2</t><u></u><c></c>' [21]='<t>2</t><u></u><c></c>'
        [22]='<t>2</t><u></u><c></c>' [55]='<t>2</t><u></u><c></c>')
    if [ "$1" = filled ]; then
        for id in 0 1 10 11; do fields[$id]='<t>0</t><u></u><c></c>'; done
    fi
    e2e_world_bytes fields | cmp -s - "$E2E_DIR/svet.xml"
}
save() {
    rm -f "$E2E_DIR/svet.xml"
    e2e_click_twips 2887 382 # "Uložit"
    e2e_wait_for "the world saved $1" saves "$1"
}
read_as() { [ "$(cell_name "$1" "$2")" = "řádek $1, sloupec $2: $3" ]; }
checked_again() { [ "$(times_announced "radio button|$1|checked|1")" -ge 2 ]; }

atspi_start "$1"
click_object "radio button" Skála
e2e_wait_for_accessible label "Skála"
click_cell 2 2
e2e_wait_for_accessible label "2×2  2;;"
click_object "radio button" Bažina
e2e_wait_for_accessible label "Bažina"
click_at $(atspi cell 2 2 | cut -d'|' -f2) 3
e2e_wait_for "Skála checked again by the pick" checked_again Skála
e2e_wait_for_accessible label "Skála"
click_cell 5 5
e2e_wait_for_accessible label "5×5  2;;"
for field in "0 2" "1 2" "2 0" "2 1"; do
    click_cell $field
    e2e_wait_for_accessible label "${field/ /×}  2;;"
done

click_object "radio button" Normál
e2e_wait_for_accessible label "Normál"
xdotool mousemove $(atspi cell 0 0 | cut -d'|' -f2) keydown shift click 1 keyup shift
e2e_wait_for_accessible label "0×0  0;;"
e2e_wait_for "the far corner of the area filled" read_as 1 1 Normál
for field in "0 3" "3 0" "3 3"; do
    read_as $field prázdné || fail "the fill went past the wall to $field"
done
save filled

e2e_key ctrl+z
e2e_wait_for "the fill taken back" read_as 1 1 prázdné
read_as 0 0 prázdné || fail "the field clicked is still filled"
read_as 2 1 Skála || fail "the wall went with the fill"
save "without the fill"
echo "1 passed, 0 failed"
