#!/usr/bin/env bash
# What a screen reader gets from the running editor: the window is a window (a frame,
# as the bus calls it), the focused map carries its name, the palette pictures are
# radio buttons checked by the selection, painting the focused field announces the
# field's new name (what the field is) and description (its text as saved), the map's
# hidden headers count from 0 as the fields do, the current field is the focus only
# while the map has it, and the status line is read out after every paint, even one
# that leaves its text as it was; the lists are named by their labels, not by the text
# they show.
# usage: screen_reader.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

focus_is() { [ "$(atspi focused)" = "$1" ]; }
checked() { atspi states "radio button" "$1" | grep -x checked >/dev/null; }
more_than() { [ "$(times_announced "$1")" -gt "$2" ]; }
cell_focused() { atspi cell-states "$1" "$2" | grep -x focused >/dev/null; }
reads_as() {
    local read
    read=$(atspi reading "$1" "$2")
    [ "$read" = "$3" ] || fail "field $1, $2 reads as \"$read\", not \"$3\""
}

# The editor sends its events in order: once a right click's focus on Skála has come,
# so has every event before it.
settle() {
    local focus="radio button|Skála|focused|1" seen
    seen=$(times_announced "$focus")
    click_object "radio button" Skála 3
    e2e_wait_for "the focus on Skála" more_than "$focus" "$seen"
}

atspi_start "$1"
e2e_wait_for "the focus on the map named \"Mapa světa\"" focus_is "table|Mapa světa"
[ "$(atspi window)" = "frame|svet.xml – Orvanta" ] || fail "the window is \"$(atspi window)\""
reads_as 0 0 "řádek 0, sloupec 0: prázdné||0|0"
reads_as 9 4 "řádek 9, sloupec 4: prázdné||9|4"
for list in Šířka: Výška: Jednotky; do
    e2e_has_accessible "combo box" "$list" || fail "no list named \"$list\""
done

checked Normál || fail "Normál is not checked at start"
checked Skála && fail "Skála is checked before it is chosen"
click_object "radio button" Skála
e2e_wait_for "Skála checked" announced "radio button|Skála|checked|1"
e2e_wait_for "Normál unchecked" announced "radio button|Normál|checked|0"
checked Normál && fail "Normál stays checked after Skála is chosen"
click_object "radio button" Bažina 3
e2e_wait_for "the focus on Bažina" announced "radio button|Bažina|focused|1"
checked Skála || fail "a right click on Bažina took the check from Skála"

click_cell 2 3
e2e_wait_for "the clicked field's new name" announced "table cell|řádek 2, sloupec 3: Skála"
e2e_wait_for "the clicked field's new description" \
    announced "table cell|řádek 2, sloupec 3: Skála|description|2;;"
e2e_wait_for "the status line after the click" announced "label|2×3  2;;"
e2e_key Down space
e2e_wait_for "the focused field's new name" announced "table cell|řádek 3, sloupec 3: Skála"
e2e_wait_for "the status line after the key" announced "label|3×3  2;;"

# Painting the field again changes no text, yet the user hears that it was painted.
settle
status_read=$(times_announced "label|3×3  2;;")
click_cell 3 3
settle
more_than "label|3×3  2;;" "$status_read" || fail "a repaint leaves the status line unread"

# Skála has the focus now, not the map's current field.
cell_focused 3 3 && fail "the current field says it has the focus while Skála has it"
e2e_click_twips 4000 397 # the unit list's text field
e2e_key Down             # "Beruška"
e2e_wait_for_accessible text "" "Beruška"
e2e_click_twips 4507 742 # the unit count
e2e_key ctrl+a 3
e2e_wait_for_accessible text "Počet:" "3"
click_cell 2 5
e2e_wait_for "the field's name with its units" \
    announced "table cell|řádek 2, sloupec 5: Skála, Beruška 3"
e2e_wait_for "the status line with the units" announced "label|2×5  2;Beruška;3"
reads_as 2 5 "řádek 2, sloupec 5: Skála, Beruška 3|2;Beruška;3|2|5"
cell_focused 2 5 || fail "the current field is not the focus while the map has it"
echo "1 passed, 0 failed"
