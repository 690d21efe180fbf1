#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Orvanta need, and
# generates the Czech locale cs_CZ.UTF-8 (a decimal comma, for the number reading's
# locale test). Quick and silent when everything is there already.
# usage: scripts/setup.sh [GROUP...]
#   fuzz:       also clang and its libFuzzer runtime
#   screenshot: nothing more; ImageMagick, for scripts/screenshot.sh, is installed anyway
#               (the palette's end-to-end test photographs the screen with it too)
#   windows:    also MinGW-w64, Wine and Debian's source tools, for scripts/windows.sh
set -euo pipefail

packages=(
    g++ cmake ninja-build clang-format
    qt6-base-dev libgl-dev libxcb1-dev pkg-config libbenchmark-dev qt6-translations-l10n
    fonts-dejavu-core fonts-liberation2
    xvfb xauth xdotool dbus-daemon at-spi2-core python3-pyatspi imagemagick openbox xclip
    locales desktop-file-utils strace
)
for group in "$@"; do
    case "$group" in
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    screenshot) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix wine64 wine dpkg-dev unzip) ;;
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
missing_locale=cs_CZ.UTF-8
locale -a 2>/dev/null | grep -qix 'cs_CZ.utf-\?8' && missing_locale=
[ ${#missing[@]} -eq 0 ] && [ -z "$missing_locale" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
elif [ ${#missing[@]} -gt 0 ]; then
    echo "Missing packages (${missing[*]}), and neither root nor sudo is available to install them." >&2
    exit 1
else
    # Only one test needs the locale, and it says it is skipped without it.
    echo "Without root or sudo, the locale $missing_locale cannot be generated." >&2
    exit 0
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ -n "$missing_locale" ]; then
    echo "Generating the locale $missing_locale"
    # Debian generates the locales that /etc/locale.gen lists; a commented line is enabled.
    "${as_root[@]}" sed -i "s/^# *\($missing_locale UTF-8\)/\1/" /etc/locale.gen
    grep -qx "$missing_locale UTF-8" /etc/locale.gen ||
        echo "$missing_locale UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${as_root[@]}" locale-gen >/dev/null
fi
