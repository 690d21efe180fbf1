#!/usr/bin/env bash
# End to end: the built program on a display of its own, driven only by real X input
# (xdotool clicks and keys), paints a field, saves, and the file's bytes are checked; the
# X window's title names the file and marks the change until the save.
# usage: save_world.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"

title_is() { [ "$(xdotool getwindowname "$E2E_WINDOW")" = "$1" ]; }

e2e_start "$1"
title_is "svet.xml – Orvanta" || fail "the title at start is \"$(xdotool getwindowname "$E2E_WINDOW")\""
# Each point lies inside its control, in twips from the window's top left.
e2e_click_twips 990 990 # the palette picture "Skála"
e2e_wait_for_accessible label "Skála"
e2e_click_twips 4000 397 # the unit list's text field
e2e_key Down             # its next item
e2e_wait_for_accessible text "" "Beruška" # the unit list's text field
e2e_click_twips 4507 742 # the unit count
e2e_key ctrl+a 3
e2e_wait_for_accessible text "Počet:" "3"
e2e_click_twips 1375 1920 # the map field in row 2, column 5
e2e_wait_for_accessible label "2×5  2;Beruška;3"
e2e_wait_for "the change in the title" title_is "svet.xml* – Orvanta"
e2e_click_twips 2887 382 # "Uložit"
e2e_wait_for_file "$E2E_DIR/svet.xml"
e2e_wait_for "the title without the change" title_is "svet.xml – Orvanta"

declare -A fields=([25]='<t>2</t><u>Beru\x9aka</u><c>3</c>')
if e2e_world_bytes fields | cmp - "$E2E_DIR/svet.xml"; then
    echo "1 passed, 0 failed"
else
    echo "the saved world differs from the expected bytes" >&2
    ls -la "$E2E_DIR" >&2
    exit 1
fi
