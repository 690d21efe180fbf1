#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Orvanta need.
# Quick and silent when everything is there already.
# usage: scripts/setup.sh [GROUP...]
#   fuzz:       also clang and its libFuzzer runtime
#   screenshot: also ImageMagick, for scripts/screenshot.sh
set -euo pipefail

packages=(
    g++ cmake ninja-build clang-format
    qt6-base-dev libgl-dev libbenchmark-dev qt6-translations-l10n
    fonts-dejavu-core fonts-liberation2
    xvfb xauth xdotool
)
for group in "$@"; do
    case "$group" in
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    screenshot) packages+=(imagemagick) ;;
    *) echo "setup.sh: unknown group $group" >&2; exit 2 ;;
    esac
done

if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install a C++20 compiler, CMake 3.21+, Qt 6.4+ and clang-format yourself." >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "Missing packages (${missing[*]}), and neither root nor sudo is available to install them." >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
