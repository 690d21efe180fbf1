#!/usr/bin/env bash
# The portable Windows folder end to end: the zip holds the Czech note, under a name
# marked as UTF-8, with the Debian sources of what it hands out, and their licences and
# the program's own; unpacked into an empty
# folder, the program starts from there under Wine with no DLLs but the zip's own, is
# driven by real X input to paint a field and save, and its file must be byte for byte
# the one that the Linux build writes for the same input.
# usage: zip_save_world.sh ZIP LINUX_PROGRAM   (on an X display, with WINEPREFIX set)
set -euo pipefail
zip=$1
linux_program=$2
wine=${WINE_LOADER:-/usr/lib/wine/wine64}

work=$(mktemp -d)
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# usage: wait_for WHAT COMMAND [ARG...]   (until the command succeeds, for 5 minutes)
wait_for() {
    local what=$1
    shift
    for _ in $(seq 3000); do
        "$@" && return 0
        sleep 0.1
    done
    echo "no $what appeared" >&2
    return 1
}

# A search fails when a window goes while it looks at it, as windows come and go while
# a program starts, so it is made again until it finds the window; a click at a window
# that has gone since, which fails before it clicks, looks for the window again.
find_window() {
    window=$(xdotool search --onlyvisible --name ' – Orvanta$' 2>/dev/null | head -1)
    [ -n "$window" ]
}

# Rock with three ladybirds on the field in row 2, column 5, then "Uložit"; the clicks
# are at the controls' places in the window, whose layout is the same on both systems.
paint_and_save() {
    local window
    wait_for "window named Orvanta" find_window
    click() {
        until xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null; do
            wait_for "window named Orvanta" find_window
        done
    }
    click 66 66 # the palette picture "Skála"
    click 260 26 # the unit list's text field
    xdotool key Down # its next item, "Beruška"
    click 300 49 # the unit count
    xdotool key ctrl+a 3
    click 93 128 # the map field
    click 192 25 # "Uložit"
    wait_for "$1/svet.xml" test -f "$1/svet.xml"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# "name version" of the Debian source that an installed package was built from.
debian_source() { dpkg-query -W -f='${source:Package} ${source:Version}' "$1"; }
# The source that the GCC runtime's source only packages, as "name version".
gcc_source() {
    dpkg-query -W -f='${Built-Using}' gcc-mingw-w64-x86-64-posix-runtime | sed 's/ (= / /; s/)$//'
}

# Each text of the release and a line it must hold.
release_texts=(
    "ČTIMNE.txt" "spusťte v ní orvanta.exe"
    "ČTIMNE.txt" "Windows 10 nebo 11, 64 bitů"
    "ČTIMNE.txt" "varování SmartScreen"
    "ČTIMNE.txt" "licencí MIT"
    "ČTIMNE.txt" "složce LICENSES"
    "ČTIMNE.txt" "Qt                    $(debian_source qt6-base-dev)"
    "ČTIMNE.txt" "české texty Qt        $(debian_source qt6-translations-l10n)"
    "ČTIMNE.txt" "běhové knihovny GCC   $(debian_source gcc-mingw-w64-x86-64-posix-runtime), $(gcc_source)"
    "ČTIMNE.txt" "libwinpthread-1.dll   $(debian_source mingw-w64-x86-64-dev)"
    "LICENSES/Orvanta.txt" "Copyright (c) 2026 Orvanta"
    "LICENSES/Orvanta.txt" "Permission is hereby granted, free of charge"
    "LICENSES/Qt.txt" "License: LGPL-3"
    "LICENSES/Qt-translations.txt" "Upstream-Name: qttranslations-everywhere-src"
    "LICENSES/GCC.txt" "GCC RUNTIME LIBRARY EXCEPTION"
    "LICENSES/winpthreads.txt" "Files: mingw-w64-libraries/winpthreads/"
    "LICENSES/LGPL-3.txt" "GNU LESSER GENERAL PUBLIC LICENSE"
    "LICENSES/GPL-3.txt" "GNU GENERAL PUBLIC LICENSE"
)

# usage: check_release_texts FOLDER   (the unpacked program's folder)
check_release_texts() {
    # Windows' own unpacking reads a name as UTF-8 only when the zip marks it so.
    python3 - "$zip" <<'PYTHON' || return 1
import sys, zipfile
entries = {entry.filename: entry for entry in zipfile.ZipFile(sys.argv[1]).infolist()}
note = entries.get("Orvanta/ČTIMNE.txt")
if note is None or not note.flag_bits & 0x800:
    sys.exit("the zip holds no Orvanta/ČTIMNE.txt whose name is marked as UTF-8")
PYTHON
    local i
    for ((i = 0; i < ${#release_texts[@]}; i += 2)); do
        if ! grep -qF "${release_texts[i + 1]}" "$1/${release_texts[i]}"; then
            echo "the zip's ${release_texts[i]} lacks \"${release_texts[i + 1]}\"" >&2
            return 1
        fi
    done
}

mkdir "$work/linux" "$work/windows"
cp "$linux_program" "$work/linux/orvanta"
QT_QPA_PLATFORM=xcb "$work/linux/orvanta" &
pid=$!
paint_and_save "$work/linux"

LC_ALL=C.UTF-8 unzip -q "$zip" -d "$work/windows"
program=$(find "$work/windows" -name orvanta.exe)
check_release_texts "$(dirname "$program")"
# Started from elsewhere, with Wine's DLL path empty: the folder must hold all it needs.
(cd / && exec env -u WINEPATH WINEDEBUG=-all "$wine" "$program") &
pid=$!
paint_and_save "$(dirname "$program")"

if ! grep -q $'<u>Beru\x9aka</u><c>3</c>' "$work/linux/svet.xml"; then
    echo "the Linux build did not save the painted field" >&2
    exit 1
fi
if cmp "$work/linux/svet.xml" "$(dirname "$program")/svet.xml"; then
    echo "1 passed, 0 failed"
else
    echo "the Windows program's file differs from the Linux build's" >&2
    exit 1
fi
