#!/usr/bin/env bash
# Opening a world file, with real X input only: named on the command line, then chosen
# in the open dialog by Ctrl+O and a typed path; two files named give a message over the
# empty world.
# usage: open_world.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

golden=$e2e_lib/../data/world_3x3.xml
# The field's name is read once; on a mismatch it is printed, for the failure.
cell_shows() {
    local name
    name=$(cell_name "$1" "$2")
    [ "$name" = "$3" ] || { echo "row $1, column $2: $name" >&2; false; }
}
dialog_focus() { [ "$(atspi focused)" = "text|Název souboru:" ]; }

# What a person sees of tests/data/world_3x3.xml, opened as $1 says.
world_shown() {
    e2e_wait_for "the world opened $1" \
        cell_shows 0 0 "řádek 0, sloupec 0: Normál, Beruška 5"
    cell_shows 1 1 "řádek 1, sloupec 1: Normál, Komár 12" || exit 1
    cell_shows 2 2 "řádek 2, sloupec 2: Bažina, Šváb 2" || exit 1
    e2e_wait_for_accessible label "0×0  0;Beruška;5"
    e2e_wait_for_accessible text "" "3" # the size lists' text fields
}

# Without changes the window manager's Alt+F4 ends the program at once; a question
# would keep it.
close_window() {
    e2e_key alt+F4
    e2e_wait_for_end
}

e2e_start_window_manager
named="$e2e_root/malý svět.xml"
typed=$e2e_root/maly.xml
cp "$golden" "$named"
cp "$golden" "$typed"

e2e_start "$1" "$named"
world_shown "from the command line"
click_object "push button" "Uložit"
e2e_wait_for_file "$E2E_DIR/svet.xml"
cmp "$golden" "$E2E_DIR/svet.xml" || fail "the saved world differs from the opened file"
close_window

e2e_start "$1"
e2e_key ctrl+o
e2e_wait_for "the open dialog's file name box" dialog_focus
xdotool type --delay 20 "$typed"
e2e_wait_for_accessible text "Název souboru:" "$typed"
# Held as a person holds it: the world opens on the press, the release comes after.
xdotool keydown Return
world_shown "in the dialog"
xdotool keyup Return
close_window

e2e_start "$1" "$named" "$typed"
e2e_wait_for_accessible label "Program otevře jen jeden svět, dostal však i druhý soubor \
„$typed“. Spouští se nanejvýš s jedním souborem: orvanta SOUBOR. Zobrazuje se prázdný svět."
cell_shows 0 0 "řádek 0, sloupec 0: prázdné" || exit 1
cell_shows 9 9 "řádek 9, sloupec 9: prázdné" || exit 1
e2e_wait_for_accessible text "" "10"
echo "1 passed, 0 failed"
