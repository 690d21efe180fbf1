#!/usr/bin/env bash
# Installs the program into temporary folders and checks the desktop entry there: into
# the configured folder and into others (cmake --install --prefix, which passes
# CMAKE_INSTALL_PREFIX), straight or staged under DESTDIR. Each time the entry is
# installed beside the program and its icon, listed among the installed files, valid
# for desktop-file-validate without a warning, and names the folder installed into,
# never the staging folder.
# usage: install_desktop_entry.sh CMAKE APP_INSTALL_SCRIPT PREFIX
#   APP_INSTALL_SCRIPT: the app folder's cmake_install.cmake (the top-level one would
#   write install_manifest.txt into the build folder)
set -euo pipefail
cmake=$1 install_script=$2 configured_prefix=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/install.cmake" <<CMAKE
include("$install_script")
message("installed: \${CMAKE_INSTALL_MANIFEST_FILES}")
CMAKE

fail() {
    echo "$*" >&2
    exit 1
}

# usage: check_install WHAT DESTDIR FOLDER [PREFIX]
#   installs from $work (a relative PREFIX is read from there) and expects the entry for
#   FOLDER, the absolute folder installed into
check_install() {
    local what=$1 destdir=$2 folder=$3 prefix=() output installed warnings
    [ $# -gt 3 ] && prefix=(-DCMAKE_INSTALL_PREFIX="$4")
    output=$(cd "$work" && DESTDIR=$destdir "$cmake" "${prefix[@]}" -P install.cmake 2>&1) ||
        fail "$what: the install failed:"$'\n'"$output"
    installed=$(sed -n 's/^installed: //p' <<<"$output")
    local entry=$destdir$folder/orvanta.desktop
    [ -f "$entry" ] || fail "$what: no desktop entry at $entry: $(find "$work" -type f)"
    tr ';' '\n' <<<"$installed" | sed 's|/\./|/|g' | grep -qxF "$folder/orvanta.desktop" ||
        fail "$what: the entry is not among the installed files: $installed"
    warnings=$(desktop-file-validate "$entry" 2>&1) || fail "$what: $warnings"
    [ -z "$warnings" ] || fail "$what: $warnings"
    for line in "Exec=\"$folder/orvanta\" %F" "Path=$folder" "Icon=$folder/orvanta.png" \
        "Categories=Game;" "X-Orvanta-Version=0.1"; do
        grep -qxF "$line" "$entry" ||
            fail "$what: the entry lacks the line $line:"$'\n'"$(cat "$entry")"
    done
    for file in orvanta orvanta.png; do
        [ -f "$destdir$folder/$file" ] || fail "$what: $file is not installed beside the entry"
    done
}

check_install "staged, configured folder" "$work/stage" "$configured_prefix"
check_install "--prefix" "" "$work/chosen" "$work/chosen"
check_install "staged, --prefix" "$work/stage-elsewhere" /opt/Orvanta /opt/Orvanta
check_install "relative --prefix" "" "$work/relative" relative
echo "the installed desktop entry is valid and names the folder installed into"
