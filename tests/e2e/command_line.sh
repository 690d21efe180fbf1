#!/usr/bin/env bash
# The built program's options: the usage and the version are printed, with no display
# to reach, and the program ends; an unknown option is told in the window, over the
# empty world, whatever files come with it.
# usage: command_line.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/atspi_lib.sh"

usage="Použití: orvanta [VOLBA] [--] [SOUBOR…]
Orvanta, editor map herního světa, otevře každý zadaný soubor světa ve vlastním okně.

Volby:
  -h, --help     vypíše tuto nápovědu a skončí
  -v, --version  vypíše verzi programu a skončí
  --             vše, co následuje, jsou soubory, i jméno začínající „-“"

# usage: replies EXPECTED ARG...   the program, started in a terminal without a display,
#   prints EXPECTED (its last line break aside) and ends with 0
replies() {
    local expected=$1 output status=0
    shift
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 60 "$program" "$@") ||
        status=$?
    [ "$status" -eq 0 ] || fail "orvanta $*: ended with the status $status"
    [ "$output" = "$expected" ] || fail "orvanta $* printed: $output"
}

program=$1
replies "$usage" --help
replies "$usage" -h
replies "$usage" --version --help "$e2e_lib/../data/world_3x3.xml"
replies "Orvanta 0.1" --version
replies "Orvanta 0.1" -v

e2e_start "$program" --verze "$e2e_lib/../data/world_3x3.xml"
e2e_wait_for_accessible label "Program nezná volbu „--verze“. Jméno souboru, které začíná \
„-“, se píše za „--“: orvanta -- SOUBOR. Nápovědu vypíše orvanta --help. Zobrazuje se \
prázdný svět."
[ "$(cell_name 0 0)" = "řádek 0, sloupec 0: prázdné" ] || fail "a world opened"
e2e_wait_for_accessible text "" "10"
echo "1 passed, 0 failed"
