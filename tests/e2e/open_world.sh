#!/usr/bin/env bash
# Opening a world file, with real X input only: named on the command line, then chosen
# in the open dialog by Ctrl+O and a typed path; two files named, the second's name
# beginning with "-", open in two windows, the second in an editor of its own.
# usage: open_world.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"
program=$(realpath "$1")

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

e2e_start "$program" "$named"
world_shown "from the command line"
click_object "push button" "Uložit"
# Saved beside the file it was opened from, under the world's name, and not beside the
# program.
e2e_wait_for_file "$e2e_root/svet.xml"
cmp "$golden" "$e2e_root/svet.xml" || fail "the saved world differs from the opened file"
[ -z "$(ls "$E2E_DIR" | grep -vx orvanta)" ] || fail "a file was saved beside the program"
close_window

e2e_start "$program"
e2e_key ctrl+o
e2e_wait_for "the open dialog's file name box" dialog_focus
xdotool type --delay 20 "$typed"
e2e_wait_for_accessible text "Název souboru:" "$typed"
# Held as a person holds it: the world opens on the press, the release comes after.
xdotool keydown Return
world_shown "in the dialog"
xdotool keyup Return
close_window

# With the two worlds' relative names, as a file manager passes them.
second="-druhý.xml"
sed 's|<c>5</c>|<c>7</c>|' "$golden" >"$e2e_root/$second"
cd "$e2e_root"
e2e_start "$program" -- "${named##*/}" "$second"
export ATSPI_PID=$E2E_PID
world_shown "as the first of two"

# An editor's window of another process than E2E_PID: sets other_pid and other_window.
other_editor() {
    local window
    for window in $(xdotool search --onlyvisible --name ' – Orvanta$'); do
        other_pid=$(xdotool getwindowpid "$window" 2>/dev/null) || continue # gone since
        other_window=$window
        [ "$other_pid" != "$E2E_PID" ] && return 0
    done
    return 1
}
e2e_wait_for "the second world's window" other_editor
e2e_pids+=("$other_pid")
export ATSPI_PID=$other_pid
e2e_wait_for "the second world in its own window" \
    cell_shows 0 0 "řádek 0, sloupec 0: Normál, Beruška 7"
cell_shows 2 2 "řádek 2, sloupec 2: Bažina, Šváb 2" || exit 1
e2e_wait_for_accessible text "" "3"

xdotool windowactivate --sync "$other_window"
e2e_key alt+F4
e2e_wait_for "the second editor to end" e2e_ended "$other_pid"
export ATSPI_PID=$E2E_PID
cell_shows 0 0 "řádek 0, sloupec 0: Normál, Beruška 5" || exit 1
xdotool windowactivate --sync "$E2E_WINDOW"
close_window
echo "1 passed, 0 failed"
