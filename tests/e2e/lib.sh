# Shared steps of the end-to-end tests, which drive the built program as a person does:
# real X input (xdotool) and, between steps, a wait for what the person would see.
# Each test gets an X display (Xvfb) and a D-Bus session of its own, so tests can run
# side by side, and a screen reader's view of the window (the accessibility bus).
# Source this file, then:
#
#   e2e_start PROGRAM [ARG...]
#                             copy PROGRAM into a temporary folder of its own (it saves
#                             beside itself) and start it there with the ARGs; sets
#                             E2E_DIR (that folder), E2E_PID and E2E_WINDOW; waits until
#                             the window is shown and readable on the accessibility bus.
#                             Once the program has ended it may be started again: the
#                             same folder, display and session
#   e2e_launch PROGRAM [ARG...]
#                             the same, but waits for nothing: the program may ask
#                             something before its window shows
#   E2E_RECOVERY              where the program keeps its recovery copies: in a data
#                             folder of the test's own (XDG_DATA_HOME), never the user's
#   e2e_start_window_manager  manage the windows as a desktop does (Openbox with its
#                             default keys: Alt+F4 closes the focused window); before
#                             e2e_start, which otherwise leaves the windows unmanaged
#   e2e_wait_for_end          wait until the program ends; fail unless it exits with 0
#   e2e_click_twips X Y       click at a point of the window's layout, given in twips as
#                             the layout is (15 twips are one pixel at 96 DPI); the scale
#                             comes from the window's own width, so any DPI scaling works
#   e2e_point_twips X Y       move the pointer there, without a click
#   e2e_key KEY...            press and release keys (xdotool's key names)
#   e2e_world_bytes FIELDS    the bytes that "Uložit" writes for the world of the
#                             start-up settings and its 10 × 10 map, every field empty
#                             but those in the associative array named FIELDS: id to
#                             "<t>…</t><u>…</u><c>…</c>", in printf's escapes (\x9a: š)
#   e2e_wait_for WHAT CMD...  wait until CMD succeeds; fail naming WHAT after
#                             E2E_TIMEOUT seconds (default 120, for a slow machine
#                             under load) or when the program ends
#   e2e_wait_for_file PATH    wait until the file PATH exists
#   e2e_wait_for_accessible ROLE NAME [TEXT]
#                             wait until a screen reader sees an object of that role and
#                             name (and text), e.g. label "Skála", or text "Počet:" "3"
#   fail MESSAGE...           print the message and end the test as failed
#
# Everything started here is stopped, and the temporary folder removed, when the test
# script exits. Needs Xvfb, xdotool, dbus-daemon, the system's python3 with pyatspi and,
# for a window manager, openbox (scripts/setup.sh installs them).

# Absolute, so that a test may change its working folder.
e2e_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TIMEOUT=${E2E_TIMEOUT:-120}
e2e_window_twips=8685 # the width of the window's client area

e2e_root=$(mktemp -d)
e2e_pids=()
# On a busy machine the number of a process that has ended soon names another one, of
# another test or user: only what is still a child of this test is stopped.
e2e_is_child() { [ "$(ps -o ppid= -p "$1" 2>/dev/null | tr -d ' ')" = "$$" ]; }
e2e_cleanup() {
    local pid
    # A program held up with SIGSTOP takes the signal only once it goes on again.
    for pid in "${e2e_pids[@]}"; do
        if e2e_is_child "$pid"; then { kill "$pid" && kill -CONT "$pid"; } 2>/dev/null || true; fi
    done
    for pid in "${e2e_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$e2e_root"
}
trap e2e_cleanup EXIT

fail() {
    echo "$*" >&2
    exit 1
}

e2e_wait_for() {
    local what=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    shift
    until "$@"; do
        if [ -n "${E2E_PID:-}" ] && ! kill -0 "$E2E_PID" 2>/dev/null; then
            echo "the program ended while waiting for $what" >&2
            e2e_tell_display
            exit 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "timed out after ${E2E_TIMEOUT}s waiting for $what" >&2
            exit 1
        fi
        sleep 0.1
    done
}

e2e_wait_for_file() {
    e2e_wait_for "the file $1" test -f "$1"
}

# tests/e2e/atspi.py: what a screen reader gets (its first lines list the commands).
# A query never hangs the test; a slow one, of a program under the sanitizers on a
# loaded machine, still ends.
e2e_atspi() { timeout 60 /usr/bin/python3 "$e2e_lib/atspi.py" "$@"; }

e2e_has_accessible() {
    local wanted
    wanted=$(printf '%s\t%s\t%s' "$1" "$2" "${3:-}")
    e2e_atspi objects 2>/dev/null | grep -xF "$wanted" >/dev/null
}

# The editor's window, named after the file that "Uložit" writes.
e2e_has_window_frame() {
    e2e_atspi objects 2>/dev/null | grep -E $'^frame\t[^\t]* – Orvanta\t' >/dev/null
}

e2e_wait_for_accessible() {
    e2e_wait_for "$1 \"$2\"${3+ showing \"$3\"}" e2e_has_accessible "$@"
}

# An X server starts afresh when its last client leaves, and refuses whoever connects
# meanwhile: as the check that it takes clients leaves, the program would come in
# then. -noreset keeps it as it is.
e2e_start_display() {
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$e2e_root/display" \
        >"$e2e_root/xvfb.log" 2>&1 &
    e2e_pids+=($!)
    e2e_display_pid=$!
    e2e_wait_for "the X display" test -s "$e2e_root/display"
    export DISPLAY=:$(cat "$e2e_root/display")
    e2e_wait_for "the X display to take a client" e2e_display_answers
}

e2e_display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }

# What the display says of itself, for a program that could not reach it.
e2e_tell_display() {
    local display=${DISPLAY:-}
    [ -n "${e2e_display_pid:-}" ] || return 0
    if kill -0 "$e2e_display_pid" 2>/dev/null; then
        echo "the X server of $display still runs" >&2
    else
        echo "the X server of $display has ended" >&2
    fi
    ls -l "/tmp/.X11-unix/X${display#:}" >&2 || true
    cat "$e2e_root/xvfb.log" >&2 || true
}

e2e_start_session_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$e2e_root/bus" \
        >"$e2e_root/dbus.log" 2>&1 &
    e2e_pids+=($!)
    e2e_wait_for "the D-Bus session" test -s "$e2e_root/bus"
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$e2e_root/bus")
}

e2e_find_window() {
    E2E_WINDOW=$(xdotool search --onlyvisible --pid "$E2E_PID" --name ' – Orvanta$' | head -1)
    [ -n "$E2E_WINDOW" ]
}

# The display and the session, once for every run of the program in the test.
e2e_start_desktop() {
    [ -s "$e2e_root/display" ] && return
    e2e_start_display
    e2e_start_session_bus
    mkdir -m 700 "$e2e_root/program" "$e2e_root/runtime"
}

e2e_start_window_manager() {
    e2e_start_desktop
    # A configuration of the user's own would change the keys; Openbox then reads the
    # system's default.
    XDG_CONFIG_HOME=$e2e_root/config openbox --sm-disable \
        --startup "touch '$e2e_root/managed'" >"$e2e_root/openbox.log" 2>&1 &
    e2e_pids+=($!)
    e2e_wait_for "the window manager" test -f "$e2e_root/managed"
    # At xdotool's first key the server's keyboard takes the keymap of xdotool's own
    # device, and the window manager binds its keys anew: a key pressed meanwhile (the
    # F4 of Alt+F4) passes it by and reaches the window. That first key comes now.
    xdotool key shift
}

E2E_RECOVERY=$e2e_root/data/orvanta/recovery

e2e_launch() {
    e2e_start_desktop
    E2E_DIR=$e2e_root/program
    cp "$1" "$E2E_DIR/orvanta"
    shift
    XDG_RUNTIME_DIR=$e2e_root/runtime XDG_DATA_HOME=$e2e_root/data QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$E2E_DIR/orvanta" "$@" &
    E2E_PID=$!
    e2e_pids=("$E2E_PID" "${e2e_pids[@]}")
}

e2e_start() {
    e2e_launch "$@"
    e2e_wait_for "the window" e2e_find_window
    e2e_wait_for "the window on the accessibility bus" e2e_has_window_frame
    e2e_width=$(xdotool getwindowgeometry --shell "$E2E_WINDOW" | sed -n 's/^WIDTH=//p')
}

e2e_ended() { ! kill -0 "$1" 2>/dev/null; }

# E2E_PID is cleared first: e2e_wait_for gives up when that program ends.
e2e_wait_for_end() {
    local pid=$E2E_PID status=0
    E2E_PID=
    e2e_wait_for "the program to end" e2e_ended "$pid"
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "the program ended with the status $status" >&2
        exit 1
    fi
}

e2e_point_twips() {
    local x=$((($1 * e2e_width + e2e_window_twips / 2) / e2e_window_twips))
    local y=$((($2 * e2e_width + e2e_window_twips / 2) / e2e_window_twips))
    xdotool mousemove --sync --window "$E2E_WINDOW" "$x" "$y"
}

e2e_click_twips() {
    e2e_point_twips "$1" "$2"
    xdotool click 1
}

e2e_key() {
    xdotool key --delay 50 "$@"
}

e2e_world_bytes() {
    local -n e2e_fields=$1
    local id
    printf '<?xml version="1.0" encoding="Windows-1250" ?>\r\n<world>\r\n'
    printf '<name>svet</name>\r\n<width>10</width>\r\n<height>10</height>\r\n'
    printf '<speed>3</speed>\r\n<limit>4</limit>\r\n<description></description>\r\n'
    printf '<author></author>\r\n<min>0</min>\r\n<max>100</max>\r\n<class>0</class>\r\n'
    for id in $(seq 0 99); do
        printf "<fld><id>%d</id>${e2e_fields[$id]:-<t></t><u></u><c></c>}</fld>\r\n" "$id"
        if [ $((id % 10)) -eq 9 ]; then printf '\r\n'; fi
    done
    printf '</world>\r\n'
}
