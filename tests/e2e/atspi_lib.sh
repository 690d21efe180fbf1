# Shared by the end-to-end tests that read the editor through the accessibility bus.
# Source it from a test run under xvfb-run and dbus-run-session.

atspi=$(dirname "${BASH_SOURCE[0]}")/atspi.py
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Starts the program from a folder of the test's own (it saves beside itself) with Qt's
# accessibility bridge on, gives its window the keyboard focus as a window manager
# would, and waits until it is on the bus.
start_editor() {
    cp "$1" "$work/orvanta"
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/orvanta" &
    pids+=($!)
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orvanta$' | sed -n 1p)
    xdotool windowfocus --sync "$window"
    /usr/bin/python3 "$atspi" wait-app
}

atspi() { /usr/bin/python3 "$atspi" "$@"; }

# Records every name and state change the editor announces into $events.
events=$work/events
watch_events() {
    /usr/bin/python3 -u "$atspi" watch >"$events" &
    pids+=($!)
    wait_until grep -q '^ready$' "$events"
}

# Runs the command every tenth of a second until it succeeds; fails after 20 seconds.
wait_until() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    echo "never came true: $*" >&2
    return 1
}

cell_name() { atspi cell "$1" "$2" | cut -d'|' -f1; }
cell_centre() { atspi cell "$1" "$2" | cut -d'|' -f2; }
announced() { grep -qxF -- "$1" "$events"; }
times_announced() { grep -cxF -- "$1" "$events" || true; }

click_at() { xdotool mousemove "$1" "$2" click "${3:-1}"; }
click_cell() { click_at $(cell_centre "$1" "$2"); }

# Keeps every core busy until the test ends, as a compile or a game does on a user's
# machine; that is when the system's input arrives in pieces.
load_every_core() {
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        pids+=($!)
    done
}
