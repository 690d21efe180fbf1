#!/usr/bin/env bash
# A failure's message shows whole on the screen, with real X input only: a world with a
# field's line deleted, named on the command line, and the world's name CON, typed and
# saved. Where a screen reader finds the message, it lies inside the box and the box on
# the screen; and the message shows as much ink as its text has when drawn in one piece
# in the same font, so no line of it is cut off.
# usage: failure_message.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

# inside X Y WIDTH HEIGHT X Y WIDTH HEIGHT: the first rectangle lies inside the second.
inside() { (($1 >= $5 && $2 >= $6 && $1 + $3 <= $5 + $7 && $2 + $4 <= $6 + $8)); }

# How much of the image is ink, in pixels fully covered, whatever its two colours.
ink() { convert - -colorspace gray -format "%[fx:round((maxima - mean) / (maxima - minima) * w * h)]" info:; }

# The message box, once drawn: the same place, text and pixels at two looks in a row,
# with ink among them. It leaves the box's place in $box, its message's in $label, the
# message's text in $e2e_root/message and its pixels in $e2e_root/shown.png.
message_settled() {
    local before
    before=$(cat "$e2e_root/look" 2>/dev/null || true)
    atspi alert >"$e2e_root/alert" 2>/dev/null || return 1
    box=$(sed -n 1p "$e2e_root/alert")
    label=$(sed -n 2p "$e2e_root/alert")
    tail -n +3 "$e2e_root/alert" >"$e2e_root/message"
    read -r x y width height <<<"$label"
    import -window root -crop "${width}x${height}+${x}+${y}" "$e2e_root/shown.png"
    { cat "$e2e_root/alert"; md5sum <"$e2e_root/shown.png"; } >"$e2e_root/look"
    [ "$(cat "$e2e_root/look")" = "$before" ] && [ "$(ink <"$e2e_root/shown.png")" -gt 0 ]
}

# The message lies inside the box, the box on the screen, and the message shows all the
# ink of its text.
message_whole() {
    rm -f "$e2e_root/look"
    e2e_wait_for "$1" message_settled
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    # shellcheck disable=SC2086 # the rectangles are words of numbers
    inside $label $box || fail "the message at $label reaches out of the box at $box"
    # shellcheck disable=SC2086
    inside $box 0 0 "$screen_width" "$screen_height" ||
        fail "the box at $box reaches out of the screen, $screen_width × $screen_height"
    local shown text whole
    shown=$(ink <"$e2e_root/shown.png")
    text=$(cat "$e2e_root/message")
    whole=$(convert -font DejaVu-Sans -density 96 -pointsize 9 label:"${text//%/%%}" png:- | ink)
    # The two drawings differ in their edges' shades by a few per cent, never by a word.
    ((shown * 100 >= whole * 95)) ||
        fail "the message shows $shown pixels of ink of the $whole of its text: $text"
}

# The message names the file on its own line, whole.
names_file() {
    sed -n 2p "$e2e_root/message" | grep -qxF "„$1“$2" ||
        fail "the file's line is \"$(sed -n 2p "$e2e_root/message")\", not „$1“$2"
}

e2e_start_window_manager
broken=$e2e_root/deleted_line.xml
awk '/<fld>/ && !deleted { deleted = 1; next } { print }' "$e2e_lib/../data/world_3x3.xml" >"$broken"
e2e_start "$1" "$broken"
message_whole "the message about the broken world"
head -1 "$e2e_root/message" | grep -qx "Svět nebyl otevřen ze souboru" ||
    fail "the message begins \"$(head -1 "$e2e_root/message")\""
names_file "$broken" ,
e2e_key Return
e2e_wait_for "the message to close" eval '! atspi alert >/dev/null 2>&1'

e2e_click_twips 1567 382 # the world's name
e2e_key ctrl+a
xdotool type --delay 20 CON
e2e_click_twips 2887 382 # "Uložit"
message_whole "the message about the name CON"
names_file "$E2E_DIR/CON.xml" :
grep -qF "(CON, PRN, AUX, NUL" "$e2e_root/message" || fail "the message lists no device names"
e2e_key Return
e2e_wait_for "the message to close" eval '! atspi alert >/dev/null 2>&1'
echo "2 passed, 0 failed"
