#!/usr/bin/env bash
# "Uložit jako…" with real X input only: Ctrl+Shift+S, a path typed into the save dialog
# over the name it suggests, Enter; the world is written there under the file's name, and
# the X window's title names that file.
# usage: save_world_as.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

title_is() { [ "$(xdotool getwindowname "$E2E_WINDOW")" = "$1" ]; }
dialog_focus() { [ "$(atspi focused)" = "text|Název souboru:" ]; }

e2e_start_window_manager
e2e_start "$(realpath "$1")"
e2e_click_twips 1375 1920 # the map field in row 2, column 5, painted "Normál"
e2e_wait_for_accessible label "2×5  0;;"
e2e_wait_for "the change in the title" title_is "svet.xml* – Orvanta"

folder=$e2e_root/svety
mkdir "$folder"
e2e_key ctrl+shift+s
e2e_wait_for "the save dialog's file name box" dialog_focus
e2e_wait_for_accessible text "Název souboru:" "svet.xml"
e2e_key ctrl+a
xdotool type --delay 20 "$folder/louka.xml"
e2e_wait_for_accessible text "Název souboru:" "$folder/louka.xml"
e2e_key Return
e2e_wait_for_file "$folder/louka.xml"
e2e_wait_for "the new name in the title" title_is "louka.xml – Orvanta"
[ -z "$(ls "$E2E_DIR" | grep -vx orvanta)" ] || fail "a file was saved beside the program"

declare -A fields=([25]='<t>0</t><u></u><c></c>')
if e2e_world_bytes fields | sed 's|<name>svet</name>|<name>louka</name>|' |
    cmp - "$folder/louka.xml"; then
    echo "1 passed, 0 failed"
else
    echo "the saved world differs from the expected bytes" >&2
    ls -la "$folder" >&2
    exit 1
fi
