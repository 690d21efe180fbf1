#!/usr/bin/env bash
# The palette under the real mouse: a picture looks exactly as before once the buttons
# are up (no focus ring after a press, no border left on), and a left press and release
# over a picture selects it whatever the right button does.
# usage: palette_mouse.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

# The picture's pixels as the screen shows them.
pixels() {
    local x y width height
    read -r x y width height < <(atspi find "radio button" "$1")
    import -window root -crop "${width}x${height}+${x}+${y}" -depth 8 rgb:- | md5sum
}
looks_as_before() { [ "$(pixels "$1")" = "$2" ]; }
checked() { atspi states "radio button" "$1" | grep -x checked >/dev/null; }
# Moves onto the picture and sends the mouse steps, e.g. down 1 down 3 up 1 up 3.
on_picture() {
    local picture=$1 x y width height
    shift
    read -r x y width height < <(atspi find "radio button" "$picture")
    xdotool mousemove $((x + width / 2)) $((y + height / 2))
    while [ $# -gt 0 ]; do
        xdotool "mouse$1" "$2"
        shift 2
    done
}

atspi_start "$1"
swamp=$(pixels Bažina)
on_picture Nedobytné down 1 up 1
e2e_wait_for "Nedobytné checked" announced "radio button|Nedobytné|checked|1"
on_picture Bažina down 3 up 3
e2e_wait_for "the focus on Bažina" announced "radio button|Bažina|focused|1"
e2e_wait_for "Bažina as before the right click" looks_as_before Bažina "$swamp"

rock=$(pixels Skála)
on_picture Skála down 1 down 3 up 1 up 3
e2e_wait_for "Skála checked" announced "radio button|Skála|checked|1"
e2e_wait_for "Skála at rest after left, right, left up, right up" looks_as_before Skála "$rock"
on_picture Skála down 3 down 1 up 3 up 1
on_picture Nedobytné down 3 down 1 up 1 up 3
e2e_wait_for "Nedobytné checked by a left click under the right button" checked Nedobytné
e2e_wait_for "Skála at rest after right, left, right up, left up" looks_as_before Skála "$rock"
echo "1 passed, 0 failed"
