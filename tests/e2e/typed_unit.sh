#!/usr/bin/env bash
# A unit typed into the unit list, none of its items and with a trailing blank, is
# painted, saved and opened again, with real X input only. A ";" typed into the unit
# list or the count is refused: a field's text divides its parts there.
# usage: typed_unit.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

# The field's text as a screen reader gets it, its description; printed on a mismatch.
field_text_is() {
    local text
    text=$(atspi reading "$1" "$2" | cut -d'|' -f2)
    [ "$text" = "$3" ] || { echo "row $1, column $2: $text" >&2; false; }
}

e2e_start_window_manager
e2e_start "$1"
e2e_click_twips 4000 397 # the unit list's text field
xdotool type --delay 50 'Pa;vouk '
e2e_wait_for_accessible text "" "Pavouk "
e2e_click_twips 4507 742 # the unit count
e2e_key ctrl+a semicolon 4
e2e_wait_for_accessible text "Počet:" "4"
e2e_click_twips 1375 1920 # the map field in row 2, column 5
e2e_wait_for_accessible label "2×5  0;Pavouk ;4"
e2e_click_twips 2887 382 # "Uložit"
e2e_wait_for_file "$E2E_DIR/svet.xml"

declare -A fields=([25]='<t>0</t><u>Pavouk </u><c>4</c>')
e2e_world_bytes fields | cmp - "$E2E_DIR/svet.xml" ||
    fail "the saved world differs from the expected bytes"
saved=$e2e_root/pavouk.xml
mv "$E2E_DIR/svet.xml" "$saved"
# Saved, so the window manager's Alt+F4 ends the program without a question.
e2e_key alt+F4
e2e_wait_for_end

e2e_start "$1" "$saved"
e2e_wait_for "the saved world opened again" field_text_is 2 5 "0;Pavouk ;4"
click_object "push button" "Uložit"
# Saved beside the file it came from, under the world's name.
e2e_wait_for_file "$e2e_root/svet.xml"
cmp "$saved" "$e2e_root/svet.xml" || fail "the world saved again differs from the opened file"
echo "1 passed, 0 failed"
