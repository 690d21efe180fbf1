#!/usr/bin/env bash
# Holding Space or Enter on a map field paints it once, when the key comes up, also on a
# busy machine: X repeats a held key as pairs of a release and a press.
# usage: held_key.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

atspi_start "$1"
click_cell 1 1
e2e_wait_for "the click's status line" announced 'label|1×1  0;;'
load_every_core

row=1
col=1
for key in space Return; do
    row=$((row + 1))
    e2e_key Down
    e2e_wait_for "the field below" announced "label|${row}×${col}  "
    xdotool keydown "$key"
    sleep 1.5 # the key held: the system repeats it many times over
    if [ "$(cell_name "$row" "$col")" != "řádek $row, sloupec $col: prázdné" ]; then
        echo "holding $key painted the field before the key came up" >&2
        exit 1
    fi
    xdotool keyup "$key"
    painted="table cell|řádek $row, sloupec $col: Normál"
    e2e_wait_for "the paint on releasing $key" announced "$painted"
    # Moving on is announced after everything the release caused.
    col=$((col + 1))
    e2e_key Right
    e2e_wait_for "the field to the right" announced "label|${row}×${col}  "
    paints=$(times_announced "$painted")
    if [ "$paints" -ne 1 ]; then
        echo "releasing $key painted $paints times" >&2
        exit 1
    fi
done
echo "1 passed, 0 failed"
