#!/usr/bin/env bash
# The palette under the real mouse: a picture looks exactly as before once the buttons
# are up (no focus ring after a press, no border left on), and a left press and release
# over a picture selects it whatever the right button does.
# usage: palette_mouse.sh PROGRAM   (run under xvfb-run and dbus-run-session)
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"
start_editor "$1"
watch_events

# The picture's pixels as the screen shows them.
pixels() {
    local x y width height
    read -r x y width height < <(atspi find "radio button" "$1")
    import -window root -crop "${width}x${height}+${x}+${y}" -depth 8 rgb:- | md5sum
}
# Moves onto the picture and sends the mouse steps, e.g. down 1, down 3, up 1, up 3.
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
looks_as_before() {
    local now
    now=$(pixels "$1")
    [ "$now" = "$2" ]
}

swamp=$(pixels Bažina)
on_picture Nedobytné down 1 up 1
wait_until announced "radio button|Nedobytné|checked|1"
on_picture Bažina down 3 up 3
wait_until announced "radio button|Bažina|focused|1"
wait_until looks_as_before Bažina "$swamp"

rock=$(pixels Skála)
on_picture Skála down 1 down 3 up 1 up 3
wait_until announced "radio button|Skála|checked|1"
wait_until looks_as_before Skála "$rock"
on_picture Skála down 3 down 1 up 3 up 1
on_picture Nedobytné down 3 down 1 up 1 up 3
wait_until announced "radio button|Nedobytné|checked|1"
wait_until looks_as_before Skála "$rock"
echo "1 passed, 0 failed"
