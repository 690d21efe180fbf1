#!/usr/bin/env bash
# End to end: the running program gets a file-size limit of 1000 bytes (prlimit), and
# "Uložit" would write more over an older world, which the user lets it replace. The
# editor must stay, a message must say why in Czech, and the older file must stay as it
# was.
# usage: save_past_size_limit.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
printf 'an older world\r\n' >"$E2E_DIR/svet.xml"
prlimit --pid "$E2E_PID" --fsize=1000
e2e_click_twips 2887 382 # "Uložit"

shows_label() {
    [[ "$(e2e_atspi objects 2>/dev/null)" == *"$(printf 'label\t%s' "$1")"* ]]
}
e2e_wait_for "the question before the older world is replaced" \
    shows_label "Soubor „$E2E_DIR/svet.xml“ už existuje. Nahradit ho?"
e2e_key alt+n # "Nahradit"
message=$'Svět nebyl uložen do souboru\n„'"$E2E_DIR/svet.xml"$'“:\nsoubor nelze zapsat: soubor je příliš velký.'
e2e_wait_for "the message that the world was not saved" shows_label "$message"

if ! printf 'an older world\r\n' | cmp -s - "$E2E_DIR/svet.xml"; then
    echo "the older world file was changed" >&2
    exit 1
fi
if [ "$(ls -A "$E2E_DIR")" != "$(printf 'orvanta\nsvet.xml')" ]; then
    echo "the save left files behind: $(ls -A "$E2E_DIR")" >&2
    exit 1
fi
echo "1 passed, 0 failed"
