#!/usr/bin/env bash
# A wheel turn over the width list that has not the focus leaves the map alone: the
# pointer only rests on the list on its way, and a width stepped down and back up would
# have emptied the last column.
# usage: wheel_list.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

painted="řádek 1, sloupec 9: Normál"
cell_shows() { [ "$(cell_name 1 9)" = "$painted" ]; }

atspi_start "$1"
click_cell 1 9
e2e_wait_for "the paint in the last column" cell_shows
e2e_point_twips 6067 397 # the width list "Šířka"
xdotool click --delay 200 4 click --delay 200 5 # away: 9 columns, then back: 10
e2e_key Left # the map still has the focus: the status line follows it
e2e_wait_for "the field to the left" announced "label|1×8  "
if ! cell_shows; then
    echo "the wheel over the width list changed the painted field: $(cell_name 1 9)" >&2
    exit 1
fi
echo "1 passed, 0 failed"
