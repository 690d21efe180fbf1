#!/usr/bin/env bash
# The focused "Uložit" saves on Enter and on the keypad's Enter, as a button does on
# Windows, and Ctrl+S saves while the map has the focus.
# usage: enter_on_button.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"

world=
saved_by() {
    rm -f "$world"
    e2e_key "$1"
    e2e_wait_for "a save by $1" test -f "$world"
}

e2e_start "$1"
world=$E2E_DIR/svet.xml
e2e_click_twips 2887 382 # "Uložit" saves and takes the focus
e2e_wait_for_file "$world"
saved_by Return
saved_by KP_Enter
e2e_click_twips 1375 1920 # the map field in row 2, column 5
e2e_wait_for_accessible label "2×5  0;;"
saved_by ctrl+s
grep -aqxF $'<fld><id>25</id><t>0</t><u></u><c></c></fld>\r' "$world"
echo "1 passed, 0 failed"
