#!/usr/bin/env bash
# End to end: the built program on a virtual X display, driven only by real X input
# (xdotool clicks and keys), paints a field, saves, and the file's bytes are checked.
# usage: save_world.sh PROGRAM   (run under xvfb-run)
set -euo pipefail
program=$1

work=$(mktemp -d)
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# The program saves beside itself, so it runs from a folder of the test's own.
cp "$program" "$work/orvanta"
"$work/orvanta" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orvanta$' | head -1)
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
key() { xdotool key --delay 50 "$@"; sleep 0.2; }
sleep 0.5

click 66 66                  # the palette picture "Skála"
click 260 26                 # the unit list's text field
key Down                     # its next item, "Beruška"
click 300 49                 # the unit count
key ctrl+a 3
click 93 128                 # the map field in row 2, column 5
click 192 25                 # "Uložit"

for _ in $(seq 50); do
    [ -f "$work/svet.xml" ] && break
    sleep 0.2
done

expected() {
    printf '<?xml version="1.0" encoding="Windows-1250" ?>\r\n<world>\r\n'
    printf '<name>svet</name>\r\n<width>10</width>\r\n<height>10</height>\r\n'
    printf '<speed>3</speed>\r\n<limit>4</limit>\r\n<description></description>\r\n'
    printf '<author></author>\r\n<min>0</min>\r\n<max>100</max>\r\n<class>0</class>\r\n'
    for row in $(seq 0 9); do
        for col in $(seq 0 9); do
            id=$((10 * row + col))
            if [ "$id" -eq 25 ]; then
                printf '<fld><id>25</id><t>2</t><u>Beru\x9aka</u><c>3</c></fld>\r\n'
            else
                printf '<fld><id>%d</id><t></t><u></u><c></c></fld>\r\n' "$id"
            fi
        done
        printf '\r\n'
    done
    printf '</world>\r\n'
}

if expected | cmp - "$work/svet.xml"; then
    echo "1 passed, 0 failed"
else
    echo "the saved world differs from the expected bytes" >&2
    ls -la "$work" >&2
    exit 1
fi
