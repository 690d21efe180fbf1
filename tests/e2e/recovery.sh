#!/usr/bin/env bash
# Unsaved changes come back after the editor is killed, with real X input only: a
# painted field and a typed name are kept in a recovery copy, which the next start
# offers; Enter restores it, unsaved, and "Uložit" writes it where it would have been
# written and removes the copy. A copy of a world opened from another folder saves back
# there, and is offered in place of its file named on the command line. A second editor
# is never offered a running one's copy; "Neukládat" at close leaves none; a torn or a
# foreign copy is set aside with a message; a copy that cannot be written changes
# nothing of editing.
# usage: recovery.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"
program=$(realpath "$1")

question() { echo "Orvanta nebyla řádně ukončena. Obnovit neuložené změny světa „$1“ z "; }
# The question, whatever its time; its world's name is $1.
asked() { e2e_atspi objects 2>/dev/null | grep -F "label	$(question "$1")" >/dev/null; }
copies() { ls -A "$E2E_RECOVERY" 2>/dev/null; }
no_copy() { [ -z "$(copies)" ]; }
# A copy whose world's file holds the text $1.
copy_holds() { grep -lF -- "$1" "$E2E_RECOVERY"/*.xml >/dev/null 2>&1; }
title_is() { [ "$(e2e_atspi window 2>/dev/null)" = "frame|$1" ]; }
# A message that names every one of the files.
alert_names() {
    local objects name
    objects=$(e2e_atspi objects 2>/dev/null) || return 1
    grep -q "^alert" <<<"$objects" || return 1
    for name in "$@"; do grep -qF "$name" <<<"$objects" || return 1; done
}

# usage: paint_rock ROW COLUMN   a rock on that map field
paint_rock() {
    e2e_click_twips 990 990 # the palette picture "Skála"
    e2e_wait_for_accessible label "Skála"
    click_cell "$1" "$2"
    e2e_wait_for_accessible label "$1×$2  2;;"
}

name_world() {
    e2e_click_twips 1567 382 # the world's name
    e2e_key ctrl+a
    xdotool type --delay 50 "$1"
    e2e_wait_for_accessible text "Jméno:" "$1"
}

# A kill that the editor cannot see, as a crash or a power loss.
kill_editor() {
    kill -9 "$E2E_PID"
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=
}

# usage: start_asked WORLD_NAME [ARG...]   starts the program, which asks first
start_asked() {
    local name=$1
    shift
    e2e_launch "$program" "$@"
    e2e_wait_for "the question about „$name“" asked "$name"
}

# The window once the question is answered, or when none was asked.
window_shown() {
    e2e_wait_for "the window" e2e_find_window
    e2e_wait_for "the window on the accessibility bus" e2e_has_window_frame
    e2e_width=$(xdotool getwindowgeometry --shell "$E2E_WINDOW" | sed -n 's/^WIDTH=//p')
}

close_unchanged() {
    e2e_key alt+F4
    e2e_wait_for_end
}

e2e_start_window_manager

# Painted and named, then killed while a second editor runs beside it.
e2e_start "$program"
first=$E2E_PID
paint_rock 2 5
name_world louka
e2e_wait_for "the copy of the named world" copy_holds "<name>louka</name>"
copy_holds "<fld><id>25</id><t>2</t><u></u><c></c></fld>" || fail "the copy lacks the field"
[ -z "$(ls -A "$E2E_DIR" | grep -vx orvanta)" ] || fail "a file was written beside the program"
XDG_RUNTIME_DIR=$e2e_root/runtime XDG_DATA_HOME=$e2e_root/data QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$E2E_DIR/orvanta" &
E2E_PID=$!
e2e_pids+=("$E2E_PID")
export ATSPI_PID=$E2E_PID
e2e_wait_for "the second editor's window" title_is "svet.xml – Orvanta"
asked louka && fail "the second editor was offered the first one's copy"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^svet.xml – Orvanta$' | head -1)"
close_unchanged
unset ATSPI_PID
E2E_PID=$first
kill_editor
cp "$E2E_RECOVERY"/*.xml "$e2e_root/copy.xml"

# Enter restores; "Uložit" writes the file and removes the copy.
start_asked louka
e2e_key Return
window_shown
title_is "louka.xml* – Orvanta" || fail "the restored world's title: $(e2e_atspi window)"
[ "$(cell_name 2 5)" = "řádek 2, sloupec 5: Skála" ] || fail "row 2, column 5: $(cell_name 2 5)"
e2e_key ctrl+s
e2e_wait_for_file "$E2E_DIR/louka.xml"
cmp "$e2e_root/copy.xml" "$E2E_DIR/louka.xml" || fail "the saved world differs from its copy"
e2e_wait_for "the copy to go once saved" no_copy
close_unchanged
e2e_start "$program"
title_is "svet.xml – Orvanta" || fail "the start after the save: $(e2e_atspi window)"
close_unchanged

# A world from another folder, named on the command line, comes back in its file's place
# and saves into its folder; a start with another file is not asked.
mkdir "$e2e_root/jinde"
cp "$e2e_lib/../data/world_3x3.xml" "$e2e_root/jinde/les.xml"
e2e_start "$program" "$e2e_root/jinde/les.xml"
paint_rock 1 1
e2e_wait_for "the copy of the opened world" copy_holds "<fld><id>4</id><t>2</t><u></u><c></c></fld>"
kill_editor
rm "$E2E_DIR/louka.xml"
e2e_start "$program" "$e2e_lib/../data/world_3x3.xml"
close_unchanged
start_asked svet "$e2e_root/jinde/les.xml"
e2e_key Return
window_shown
title_is "svet.xml* – Orvanta" || fail "the restored world's title: $(e2e_atspi window)"
e2e_key ctrl+s
e2e_wait_for_file "$e2e_root/jinde/svet.xml"
grep -qF "<fld><id>4</id><t>2</t><u></u><c></c></fld>" "$e2e_root/jinde/svet.xml" ||
    fail "the restored field was not saved"
[ -z "$(ls -A "$E2E_DIR" | grep -vx orvanta)" ] || fail "a file was saved beside the program"
e2e_wait_for "the copy to go once saved" no_copy
close_unchanged

# "Neukládat" at close leaves no copy, and the next start asks nothing.
e2e_start "$program"
paint_rock 2 5
e2e_wait_for "the copy" copy_holds "<fld><id>25</id>"
e2e_key alt+F4
e2e_wait_for_accessible label "Uložit změny ve světě „svet“?"
e2e_key alt+n
e2e_wait_for_end
no_copy || fail "Neukládat left a copy: $(copies)"
e2e_start "$program"
title_is "svet.xml – Orvanta" || fail "the start after Neukládat: $(e2e_atspi window)"
close_unchanged

# A torn copy and a foreign one are set aside, named in one message, and the editor
# starts with its own world.
mkdir -p "$E2E_RECOVERY"
head -c 300 "$e2e_root/copy.xml" >"$E2E_RECOVERY/torn.xml"
printf '<?xml version="1.0"?>\n<svg/>\n' >"$E2E_RECOVERY/foreign.xml"
for copy in torn foreign; do
    printf '{"folder": "%s", "file": "", "time": "2026-01-02T03:04:05.000Z"}' "$E2E_DIR" \
        >"$E2E_RECOVERY/$copy.json"
done
e2e_start "$program"
e2e_wait_for "the message of the broken copies" alert_names torn.xml.broken foreign.xml.broken
[ "$(cd "$E2E_RECOVERY" && ls | sort | tr '\n' ' ')" = \
    "foreign.json.broken foreign.xml.broken torn.json.broken torn.xml.broken " ] ||
    fail "the broken copies were not set aside: $(copies)"
e2e_key Return
close_unchanged
rm "$E2E_RECOVERY"/*

# Where the copy cannot be written (a full disk; here a file-size limit that takes the
# lock and the details but not the world's file), editing goes on without a word, each
# change tries again, and the first change once the limit is lifted makes the copy;
# closing asks as always.
details_written() { compgen -G "$E2E_RECOVERY/*.json" >/dev/null; }
details_rewritten() { [ "$(stat -c %i "$E2E_RECOVERY"/*.json)" != "$1" ]; }
no_world_copy_nor_message() {
    ! compgen -G "$E2E_RECOVERY/*.xml" >/dev/null || fail "a copy past the limit: $(copies)"
    ! e2e_atspi objects | grep -q "^alert" || fail "a message was shown"
}
e2e_start "$program"
prlimit --pid "$E2E_PID" --fsize=1000: # a soft limit, which can be lifted again
paint_rock 2 5
e2e_wait_for "the try to write the copy" details_written
no_world_copy_nor_message
details=$(stat -c %i "$E2E_RECOVERY"/*.json)
paint_rock 3 5
e2e_wait_for "the try at the next change" details_rewritten "$details"
no_world_copy_nor_message
prlimit --pid "$E2E_PID" --fsize=unlimited:
paint_rock 4 5
e2e_wait_for "the copy once it can be written" copy_holds "<fld><id>45</id><t>2</t>"
e2e_key alt+F4
e2e_wait_for_accessible label "Uložit změny ve světě „svet“?"
e2e_key alt+n
e2e_wait_for_end
no_copy || fail "Neukládat left a copy: $(copies)"
echo "1 passed, 0 failed"
