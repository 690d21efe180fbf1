#!/usr/bin/env bash
# A letter may carry at most 30 combining marks, with real X input only: a world of
# 1 MiB whose speed is "a" and some 524,000 accents, named on the command line, is
# refused at once, naming its line; "a" and 40 accents pasted from the X clipboard into
# the name box leave "a" and 30 of them, which Ctrl+S saves.
# usage: combining_marks.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

accents() { printf '%*s' "$1" '' | sed 's/ /\xcc\x81/g'; } # U+0301 in UTF-8

world=$e2e_root/accents.xml
utf8=$(iconv -f WINDOWS-1250 -t UTF-8 "$e2e_lib/../data/world_3x3.xml" |
    sed 's/encoding="Windows-1250"/encoding="UTF-8"/')
rest=$(($(printf '%s\n' "$utf8" | wc -c) - 1)) # the speed's "3" goes
marks=$(((1048576 - rest - 1) / 2))
speed="a$(accents "$marks")"
printf '%s\n' "${utf8/<speed>3</<speed>$speed<}" >"$world"
[ "$(wc -c <"$world")" -le 1048576 ] || fail "the world is larger than 1 MiB"

e2e_start_window_manager
e2e_start "$1" "$world"
message_shown() {
    atspi alert >"$e2e_root/alert" 2>/dev/null || return 1
    tail -n +3 "$e2e_root/alert" >"$e2e_root/message"
}
e2e_wait_for "the message about the speed of $marks accents" message_shown
expected="řádek 6: text „a$(accents 119)…“ prvku <speed> má na jednom znaku víc kombinujících znamének (diakritiky), než jeho pole v okně pojme (nejvýš 30 za sebou)."
sed -n 3p "$e2e_root/message" | grep -qxF "$expected" ||
    fail "the message's third line is \"$(sed -n 3p "$e2e_root/message" | cut -c1-200)\""
e2e_key Return
e2e_wait_for "the message to close" eval '! atspi alert >/dev/null 2>&1'

printf 'a%s' "$(accents 40)" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
e2e_pids+=($!)
e2e_click_twips 1567 382 # the world's name
e2e_key ctrl+a ctrl+v
e2e_wait_for_accessible text "Jméno:" "a$(accents 30)"
e2e_key ctrl+s
e2e_wait_for "the world saved" eval 'compgen -G "$E2E_DIR/*.xml" >/dev/null'
echo "2 passed, 0 failed"
