#!/usr/bin/env bash
# Closing the window under a window manager, by its Alt+F4, with real X input only:
# with changes the program asks, and each answer, clicked, by Enter or Escape or by Alt
# and its underlined letter, does what it says; without changes it ends at once.
# usage: close_question.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

question='Uložit změny ve světě „svet“?'
asked() { e2e_has_accessible label "$question"; }
not_asked() { ! asked; }
# Only the program itself lies in its folder: nothing was saved.
nothing_saved() { [ "$(ls -A "$E2E_DIR")" = orvanta ]; }

paint_a_field() {
    e2e_click_twips 990 990 # the palette picture "Skála"
    e2e_wait_for_accessible label "Skála"
    e2e_click_twips 1375 1920 # the map field in row 2, column 5
    e2e_wait_for_accessible label "2×5  2;;"
}

# The window manager's key: the program hears only that its window is to close.
close_window() {
    e2e_key alt+F4
}

ask_after_painting() {
    e2e_start "$program"
    paint_a_field
    close_window
    e2e_wait_for "the question" asked
}

# usage: answer_goes_back KEY   the window stays, so the next close asks again
answer_goes_back() {
    e2e_key "$1"
    e2e_wait_for "the question to go" not_asked
    close_window
    e2e_wait_for "the question once more" asked
}

# usage: answer_saves KEY
answer_saves() {
    ask_after_painting
    e2e_key "$1"
    e2e_wait_for_end
    grep -qF "<fld><id>25</id><t>2</t><u></u><c></c></fld>" "$E2E_DIR/svet.xml" ||
        fail "$1 did not save the painted field"
    rm "$E2E_DIR/svet.xml"
}

e2e_start_window_manager
program=$1

ask_after_painting
answer_goes_back Escape # "Zrušit"
click_object "push button" "Neukládat"
e2e_wait_for_end
nothing_saved || fail "Neukládat left a file: $(ls -A "$E2E_DIR")"

ask_after_painting
answer_goes_back alt+z # "Zrušit"
e2e_key alt+n          # "Neukládat"
e2e_wait_for_end
nothing_saved || fail "Alt+N left a file: $(ls -A "$E2E_DIR")"

e2e_start "$program"
close_window
e2e_wait_for_end

answer_saves Return # "Uložit", the default answer
answer_saves alt+u  # "Uložit"
echo "1 passed, 0 failed"
