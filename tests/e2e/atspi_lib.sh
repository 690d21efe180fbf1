# More steps for the end-to-end tests that follow the editor over the accessibility bus
# cell by cell and event by event. Source it instead of lib.sh (it sources lib.sh),
# then:
#
#   atspi_start PROGRAM     e2e_start, then the window gets the keyboard focus as a
#                           window manager would give it, and $events starts to record
#                           every name and state change the editor announces
#   atspi COMMAND...        e2e_atspi: tests/e2e/atspi.py (its first lines list the commands)
#   announced LINE          LINE is in $events (role|name, or role|name|state|0-or-1)
#   times_announced LINE    how many times
#   cell_name ROW COL       what a screen reader calls the map field
#   click_at X Y [BUTTON]   a click at a point of the screen
#   click_cell ROW COL      a click on the map field
#   click_object ROLE NAME [BUTTON]   a click in the middle of the object
#   load_every_core         keeps every core busy until the test ends

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
events=$e2e_root/events

atspi() { e2e_atspi "$@"; }

atspi_start() {
    e2e_start "$1"
    xdotool windowfocus --sync "$E2E_WINDOW"
    /usr/bin/python3 -u "$e2e_lib/atspi.py" watch >"$events" &
    e2e_pids+=($!)
    e2e_wait_for "the recording of events" grep -qx ready "$events"
}

announced() { grep -qxF -- "$1" "$events"; }
times_announced() { grep -cxF -- "$1" "$events" || true; }

cell_name() { atspi cell "$1" "$2" | cut -d'|' -f1; }

click_at() { xdotool mousemove "$1" "$2" click "${3:-1}"; }
click_cell() { click_at $(atspi cell "$1" "$2" | cut -d'|' -f2); }
click_object() {
    local x y width height
    read -r x y width height < <(atspi find "$1" "$2")
    click_at $((x + width / 2)) $((y + height / 2)) "${3:-1}"
}

# As a compile or a game does on a user's machine; that is when the window system's
# input reaches the program in pieces.
load_every_core() {
    local core
    for core in $(seq "$(nproc)"); do
        (while :; do :; done) &
        e2e_pids+=($!)
    done
}
