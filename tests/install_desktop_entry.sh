#!/usr/bin/env bash
# Installs the program into a temporary staging folder (DESTDIR) and checks the desktop
# entry there: installed with the program, listed among the installed files, valid
# for desktop-file-validate without a warning, and naming the configured folder.
# usage: install_desktop_entry.sh CMAKE APP_INSTALL_SCRIPT PREFIX
#   APP_INSTALL_SCRIPT: the app folder's cmake_install.cmake (the top-level one would
#   write install_manifest.txt into the build folder)
set -euo pipefail
cmake=$1 install_script=$2 prefix=$3

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cat >"$stage/install.cmake" <<CMAKE
include("$install_script")
message("installed: \${CMAKE_INSTALL_MANIFEST_FILES}")
CMAKE
installed=$(DESTDIR=$stage "$cmake" -P "$stage/install.cmake" 2>&1 | sed -n 's/^installed: //p')

fail() {
    echo "$*" >&2
    exit 1
}
entry=$stage$prefix/orvanta.desktop
[ -f "$entry" ] || fail "no desktop entry in the staging folder: $(find "$stage" -type f)"
tr ';' '\n' <<<"$installed" | sed 's|/\./|/|g' | grep -qxF "$prefix/orvanta.desktop" || fail "the entry is not among the installed files: $installed"
warnings=$(desktop-file-validate "$entry" 2>&1) || fail "$warnings"
[ -z "$warnings" ] || fail "$warnings"
for line in "Exec=\"$prefix/orvanta\"" "Path=$prefix" "Icon=$prefix/orvanta.png" \
    "Categories=Game;" "X-Orvanta-Version=0.1"; do
    grep -qxF "$line" "$entry" || fail "the entry lacks the line $line:"$'\n'"$(cat "$entry")"
done
for file in orvanta orvanta.png; do
    [ -f "$stage$prefix/$file" ] || fail "$file is not installed beside the entry"
done
echo "the installed desktop entry is valid"
