#!/usr/bin/env bash
# Painting by dragging under the real mouse: a stroke paints every field the pointer
# passes, whether it jumps along a row in one move or creeps a few pixels at a time; a
# jump off the map paints up to the edge, and one back onto it from the edge on, with a
# pause between; letting go off the grid ends it, and a press let go there paints
# nothing; one Ctrl+Z takes a whole stroke back, the paused one too. Moves that queue up
# while the program is busy count each on its own. The saved file's bytes tell.
# usage: stroke.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

# The centre of a map field on the screen: x y.
field() { atspi cell "$1" "$2" | cut -d'|' -f2; }
# The pointer moves there with the button held: a jump, as a fast hand makes it.
to() { xdotool mousemove "$@"; }
# The pointer creeps there from where it is, three pixels at a time.
creep() {
    local x
    eval "$(xdotool getmouselocation --shell)"
    x=$X
    while [ "$x" -lt "$1" ]; do
        x=$((x + 3))
        xdotool mousemove "$x" "$2"
        sleep 0.01
    done
}
stroke_ends_at() { e2e_wait_for "the status line at $1×$2" announced "label|$1×$2  $3"; }

atspi_start "$1"

# Row 1, columns 1 to 8, in one jump.
to $(field 1 1)
xdotool mousedown 1
to $(field 1 8)
xdotool mouseup 1
stroke_ends_at 1 8 "0;;"

# Row 3, columns 1 to 8, slowly.
to $(field 3 1)
xdotool mousedown 1
read -r x y < <(field 3 8)
creep "$x" "$y"
xdotool mouseup 1
stroke_ends_at 3 8 "0;;"

# Where the map's fields lie: their size, and points straight below a column, just
# under the map (in the grid, off its fields) or under the window.
read -r x0 y0 < <(field 0 0)
read -r x1 y1 < <(field 1 1)
column_width=$((x1 - x0))
row_height=$((y1 - y0))
read -r window_y window_height < <(xdotool getwindowgeometry --shell "$E2E_WINDOW" |
    sed -n 's/^Y=//p; s/^HEIGHT=//p' | paste -sd' ')
column_x() { field 0 "$1" | cut -d' ' -f1; }
under_the_map() { echo "$(column_x "$1")" $((y0 + 10 * row_height + 10)); }
under_the_window() { echo "$(column_x "$1")" $((window_y + window_height + 20)); }

# Row 5: columns 1 to 3, down column 3 off the map, along under it, back up column 6
# and on to column 8.
to $(field 5 1)
xdotool mousedown 1
to $(field 5 3)
to $(under_the_map 3)
to $(under_the_map 6)
to $(field 5 6)
to $(field 5 8)
xdotool mouseup 1
stroke_ends_at 5 8 "0;;"

# Row 7: columns 1 and 2, then down column 2 and let go under the window.
to $(field 7 1)
xdotool mousedown 1
to $(field 7 2)
to $(under_the_window 2)
xdotool mouseup 1
stroke_ends_at 9 2 "0;;"

# Row 9: a press on column 1 let go under the window paints nothing.
to $(field 9 1)
xdotool mousedown 1
to $(under_the_window 1)
xdotool mouseup 1
stroke_ends_at 9 1 ""

# The file that "Uložit" writes holds exactly these fields painted, each given by its
# id (row and column in one number), and no others.
saves_with() {
    local -A fields=()
    local id
    for id in "$@"; do fields[$id]='<t>0</t><u></u><c></c>'; done
    e2e_world_bytes fields | cmp -s - "$E2E_DIR/svet.xml"
}
save() { e2e_click_twips 2887 382; } # "Uložit"

row1="11 12 13 14 15 16 17 18"
row3="31 32 33 34 35 36 37 38"
row5="51 52 53 63 73 83 93 96 86 76 66 56 57 58"
row7="71 72 82 92"
save
e2e_wait_for "the saved strokes" saves_with $row1 $row3 $row5 $row7
e2e_key ctrl+z
save
e2e_wait_for "the world saved without the last stroke" saves_with $row1 $row3 $row5
e2e_key ctrl+z
save
e2e_wait_for "the world saved without the stroke that left the grid" saves_with $row1 $row3

# A flick in one move from column 0, row 7 to 2 pixels under the last row, a fifth of
# the way into column 2, paints the fields of the diagonal it crosses on the map.
read -r x y < <(field 9 2)
to $(field 7 0)
xdotool mousedown 1
to $((x - 3 * column_width / 10)) $((y + row_height - row_height / 2 + 1))
xdotool mouseup 1
save
e2e_wait_for "the world saved with the flick" saves_with $row1 $row3 70 80 81 91 92

# Row 7 again, columns 4 to 6, then up column 6 to row 5, while the program is held up
# as a loaded machine holds it: the moves wait for it in a queue, and each one counts.
read -r x74 y74 < <(field 7 4)
read -r x76 y76 < <(field 7 6)
read -r x56 y56 < <(field 5 6)
to "$x74" "$y74"
xdotool mousedown 1
kill -STOP "$E2E_PID"
to "$x76" "$y76"
to "$x56" "$y56"
xdotool mouseup 1
kill -CONT "$E2E_PID"
stroke_ends_at 5 6 "0;;"
save
e2e_wait_for "the world saved with the stroke made while held up" \
    saves_with $row1 $row3 70 80 81 91 92 74 75 76 66 56
echo "1 passed, 0 failed"
