#!/usr/bin/env bash
# End to end: the built program on a display of its own, driven only by real X input
# (xdotool clicks and keys), paints a field, saves, and the file's bytes are checked.
# usage: save_world.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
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
e2e_click_twips 2887 382 # "Uložit"
e2e_wait_for_file "$E2E_DIR/svet.xml"

expected() {
    printf '<?xml version="1.0" encoding="Windows-1250" ?>\r\n<world>\r\n'
    printf '<name>svet</name>\r\n<width>10</width>\r\n<height>10</height>\r\n'
    printf '<speed>3</speed>\r\n<limit>4</limit>\r\n<description></description>\r\n'
    printf '<author></author>\r\n<min>0</min>\r\n<max>100</max>\r\n<class>0</class>\r\n'
    for row in $(seq 0 9); do
        for col in $(seq 0 9); do
            id=$((10 * row + col))
            if [ "$id" -eq 25 ]; then
                printf '<fld><id>25</id><t>2</t><u>Beru\x9aka</u><c>3</c></fld>\r\n'
            else
                printf '<fld><id>%d</id><t></t><u></u><c></c></fld>\r\n' "$id"
            fi
        done
        printf '\r\n'
    done
    printf '</world>\r\n'
}

if expected | cmp - "$E2E_DIR/svet.xml"; then
    echo "1 passed, 0 failed"
else
    echo "the saved world differs from the expected bytes" >&2
    ls -la "$E2E_DIR" >&2
    exit 1
fi
