#!/usr/bin/env bash
# Runs a command that starts Windows programs under Wine (such as build-windows/wine-run
# and a test) with an X display (Xvfb) and a Wine prefix of its own, so that tests can
# run side by side: each has its own screen and keyboard focus, and its own Wine server.
# The prefix is hard links to PREFIX's files, which Wine only reads, but for copies of
# the registry, which the Wine server writes. WINEPREFIX and DISPLAY name the two; both
# are stopped and removed when the command ends. A test's exit code is the one that
# tests/windows/report_exit_code.cpp writes, when it ran one: Wine's server may kill a
# test that already ended, whose status on this side is then "Killed".
# usage: own_wine.sh PREFIX COMMAND [ARG...]
set -euo pipefail
template=$1
shift

work=$(mktemp -d)
# Wine keeps its server's socket under TMPDIR, so that goes too.
mkdir "$work/tmp"
export WINEPREFIX=$work/prefix TMPDIR=$work/tmp
cleanup() {
    wineserver --kill 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
    if [ -n "${xvfb:-}" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

make_prefix() {
    cp -al "$template" "$WINEPREFIX"
    local file
    for file in "$template"/*.reg; do
        cp --remove-destination "$file" "$WINEPREFIX/"
    done
}

# Xvfb picks a free display itself and writes its number once it takes clients. It
# keeps taking them when its last client leaves (-noreset): an X server that starts
# afresh then refuses whoever connects meanwhile, as a test's next program may.
start_display() {
    local number
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    if ! read -r number <"$work/display"; then
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=:$number
}

# The code as Windows gives it: 0, a test's count of failures, or an exception's number
# (such as 3221225477 for an access violation), which must not end up as 0 modulo 256.
exit_code_of_test() {
    local code
    read -r code <"$work/exit-code"
    [ "$code" = 0 ] && return 0
    echo "The test program ended with exit code $code." >&2
    return 1
}

make_prefix
start_display
export ORVANTA_EXIT_CODE_FILE="Z:${work//\//\\}\\exit-code"
status=0
"$@" || status=$?
if [ -s "$work/exit-code" ]; then
    exit_code_of_test
else
    exit "$status"
fi
