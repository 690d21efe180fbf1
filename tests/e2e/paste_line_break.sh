#!/usr/bin/env bash
# Text with line breaks pasted from the X clipboard into one-line boxes goes in up to
# its first break, as Windows' one-line boxes take it: the description and a field's
# unit count stay on one line each in the saved file.
# usage: paste_line_break.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# Serves the clipboard until another program takes it over.
offer_clipboard() {
    printf "$1" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
    e2e_pids+=($!)
}

e2e_start "$1"
offer_clipboard 'line1\r\nline2'
e2e_click_twips 5000 2900 # "Popis"
e2e_key ctrl+v
e2e_wait_for_accessible text "Popis" "line1"

e2e_click_twips 990 990 # the palette picture "Skála"
e2e_click_twips 4000 397 # the unit list's text field
e2e_key Down             # "Beruška"
e2e_wait_for_accessible text "" "Beruška"
offer_clipboard '3\n4'
e2e_click_twips 4507 742 # the unit count
e2e_key ctrl+a ctrl+v
e2e_wait_for_accessible text "Počet:" "3"
e2e_click_twips 1375 1920 # the map field in row 2, column 5
e2e_wait_for_accessible label "2×5  2;Beruška;3"
e2e_click_twips 2887 382 # "Uložit"
e2e_wait_for_file "$E2E_DIR/svet.xml"

failed=0
expect_line() {
    if ! grep -aqxF "$1"$'\r' "$E2E_DIR/svet.xml"; then
        echo "the saved world has no line $1" >&2
        failed=1
    fi
}
expect_line '<description>line1</description>'
expect_line '<fld><id>25</id><t>2</t><u>Beru'$'\x9a''ka</u><c>3</c></fld>'
if grep -aqv $'\r$' "$E2E_DIR/svet.xml"; then
    echo "a line of the saved world does not end in CR LF" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
exit "$failed"
