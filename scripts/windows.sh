#!/usr/bin/env bash
# Builds and tests Orvanta for 64-bit Windows from Debian: gets a Windows Qt into a
# cache (the prebuilt copy in ../shared/windows-qt when its checksum matches, otherwise
# built once from Debian's own qt6-base source), cross-builds every target with MinGW,
# writes the portable folder as build-windows/orvanta-windows-x64.zip and runs the whole
# test suite under Wine, the tests side by side, each on a virtual X display and in a
# Wine prefix of its own (tests/windows/own_wine.sh).
# usage: scripts/windows.sh [--qt-only] [--from-source] [--no-qt-build]
#   --qt-only      stop once the Windows Qt is in the cache
#   --from-source  ignore the prebuilt copy and build Qt from source
#   --no-qt-build  never build Qt from source: skip everything (exit 0) when no Windows
#                  Qt is at hand (for CI, whose time the source build would not fit)
# Environment: ORVANTA_CACHE (default ~/.cache/orvanta), ORVANTA_JOBS (build jobs and
# tests at a time; default: all cores), ORVANTA_WINDOWS_BUILD (the build folder;
# default build-windows), ORVANTA_LINUX_BUILD (the Linux build that the zip is compared
# with; default build-windows/linux).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

qt_only=false from_source=false no_qt_build=false
for argument in "$@"; do
    case "$argument" in
    --qt-only) qt_only=true ;;
    --from-source) from_source=true ;;
    --no-qt-build) no_qt_build=true ;;
    *) echo "windows.sh: unknown option $argument" >&2; exit 2 ;;
    esac
done

cache=${ORVANTA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvanta}
jobs=${ORVANTA_JOBS:-$(nproc)}
qt_version=6.4.2
qt=$cache/qt-$qt_version-mingw
prebuilt=$(cd "$repo/.." && pwd)/shared/windows-qt/qt-$qt_version-base-mingw-x86_64.tar.xz
prebuilt_sha256=690b1ac41ee03ee2edaf726b95be527bcb1d10bf2e822e53f43d167197974abc
build=$(realpath -m "${ORVANTA_WINDOWS_BUILD:-$repo/build-windows}")
linux_build=${ORVANTA_LINUX_BUILD:-$build/linux}
wine_loader=/usr/lib/wine/wine64
mingw=x86_64-w64-mingw32

step() { echo "== $* ($(date -u +%H:%M:%S))"; }

prebuilt_matches() {
    ! $from_source && [ -f "$prebuilt" ] &&
        echo "$prebuilt_sha256  $prebuilt" | sha256sum --check --status
}

unpack_prebuilt_qt() {
    step "unpacking the prebuilt Windows Qt into $qt"
    local scratch
    scratch=$(mktemp -d "$cache/unpack.XXXXXX")
    tar -xJf "$prebuilt" -C "$scratch"
    mv "$scratch/qt-$qt_version-base-mingw-x86_64" "$qt"
    rm -rf "$scratch"
}

# Debian's sources come from the same archive as the machine's packages: each entry of
# the Debian archive is copied as a deb-src entry, with its options (keyring and all).
add_debian_sources() {
    local archives one_line=() deb822=() file
    archives=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 'Origin: Debian')
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && one_line+=("$file")
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && deb822+=("$file")
    done
    write_source_list orvanta-deb-src.list "$(copy_as_deb_src '' "$archives" "${one_line[@]}")"
    write_source_list orvanta-deb-src.sources "$(copy_as_deb_src deb822 "$archives" "${deb822[@]}")"
    as_root apt-get update -qq
}

write_source_list() {
    [ -n "$2" ] && printf '%s\n' "$2" | as_root tee "/etc/apt/sources.list.d/$1" >/dev/null
    return 0
}

# usage: copy_as_deb_src deb822|'' ARCHIVE_URIS FILE...
copy_as_deb_src() {
    local format=$1 archives=$2
    shift 2
    [ $# -gt 0 ] || return 0
    awk -v format="$format" -v archives="$archives" '
        function known(word) { sub("/$", "", word); return word in archive }
        BEGIN {
            split(archives, uris, "\n")
            for (i in uris) { sub("/$", "", uris[i]); archive[uris[i]] = 1 }
            if (format == "deb822") { RS = ""; ORS = "\n\n" }
        }
        format == "deb822" && /(^|\n)Types:[^\n]*deb/ {
            for (i = 1; i <= NF; i++) if (known($i)) { sub(/Types:[^\n]*/, "Types: deb-src"); print; next }
        }
        format == "" && /^deb / {
            for (i = 2; i <= NF; i++) if (known($i)) { sub(/^deb /, "deb-src "); print; next }
        }' "$@"
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

build_qt_from_source() {
    local version source work=$cache/qt-source-build
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    step "building Qt $qt_version for Windows from Debian's qt6-base $version (about 20 minutes with 8 jobs)"
    if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
        add_debian_sources
    fi
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get source -qq "qt6-base=$version" >/dev/null)
    source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    local host=/usr
    local options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
        -DCMAKE_INSTALL_PREFIX="$qt" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake"
        -DQT_HOST_PATH="$host" -DQT_HOST_PATH_CMAKE_DIR="$host/lib/x86_64-linux-gnu/cmake"
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
        # Debian's source lacks the tablet header; without OpenGL there is no dynamic GL.
        -DFEATURE_tabletevent=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
        -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_network=OFF
        -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF)
    for library in zlib pcre2 harfbuzz freetype png jpeg; do
        options+=(-DFEATURE_system_$library=OFF)
    done
    cmake -S "$source" -B "$work/build" "${options[@]}" >"$work/configure.log"
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log"
    cmake --install "$work/build" >/dev/null
    rm -rf "$work"
}

# The Windows Qt in the cache, unpacked or built when it is not there yet.
get_windows_qt() {
    [ -x "$qt/bin/qt-cmake" ] && return
    mkdir -p "$cache"
    if prebuilt_matches; then
        unpack_prebuilt_qt
    else
        build_qt_from_source
    fi
}

# Wine with the cross build's DLLs found, in the prefix that WINEPREFIX names or else
# the one in the cache, made once; no Mono or Gecko installer dialogs, and Wine's own
# chatter off unless WINEDEBUG says.
windows_path() { echo "Z:${1//\//\\}"; }
mingw_dll_folder() { dirname "$("$mingw-g++-posix" -print-file-name="$1")"; }
write_wine_runner() {
    local dll_path
    dll_path="$(windows_path "$qt/bin");$(windows_path "$(mingw_dll_folder libstdc++-6.dll)")"
    dll_path+=";$(windows_path "$(mingw_dll_folder libwinpthread-1.dll)")"
    mkdir -p "$build"
    cat >"$build/wine-run" <<RUNNER
#!/bin/sh
# Runs a program of the Windows build under Wine. Written by scripts/windows.sh.
export WINEPREFIX="\${WINEPREFIX:-$cache/wine}" WINEARCH=win64 WINEDLLOVERRIDES='mscoree,mshtml='
export WINEDEBUG="\${WINEDEBUG:--all}" WINEPATH='$dll_path'
exec $wine_loader "\$@"
RUNNER
    chmod +x "$build/wine-run"
}

# Made once, and brought up to date here after a Wine upgrade (seconds otherwise), so
# that the tests' copies never update themselves.
make_wine_prefix() {
    step "making the Wine prefix $cache/wine ready"
    WINEPREFIX=$cache/wine "$build/wine-run" wineboot --init
    WINEPREFIX=$cache/wine wineserver --wait
}

# Every program of the build, the tests too, runs in a copy of the cache's prefix. A
# warning is an error here, as in the Linux builds of scripts/test.sh: what MinGW alone
# warns of would otherwise go unseen.
cross_build() {
    step "cross-building Orvanta for Windows into $build"
    local emulator="$repo/tests/windows/own_wine.sh;$cache/wine;$build/wine-run"
    "$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" -DORVANTA_TEST_PLATFORM=windows \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build "$build" --parallel "$jobs"
}

# As many tests at a time as there are jobs: each has a display and a Wine server of
# its own, and most of a test's time under Wine is spent waiting, not computing. Every
# event is several times slower under Wine, so the build's random tests are shorter
# (tests/CMakeLists.txt).
run_tests_under_wine() {
    step "running the tests under Wine, $jobs at a time"
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
}

# The portable folder: the install rules put the program and what it needs in one
# folder, which the zip holds under the program's name. CMake's own zip marks a name
# that is not ASCII (ČTIMNE.txt) as UTF-8, which Windows' unpacking reads; Info-ZIP's
# leaves it to be read in the OEM code page. It reads the names in the locale's code.
package() {
    step "writing $build/orvanta-windows-x64.zip"
    rm -rf "$build/package" "$build/orvanta-windows-x64.zip"
    cmake --install "$build" --prefix "$build/package/Orvanta" --strip >/dev/null
    find "$build/package" -name '*.dll' -exec "$mingw-strip" --strip-unneeded {} +
    (cd "$build/package" &&
        LC_ALL=C.UTF-8 cmake -E tar cf "$build/orvanta-windows-x64.zip" --format=zip Orvanta)
}

# The zip's program against the Linux build's, on a display and in a prefix of its own.
check_zip() {
    step "checking the zip: unpacked, started under Wine, saved, compared with the Linux build"
    CMAKE_BUILD_PARALLEL_LEVEL=$jobs scripts/build.sh --target orvanta "$linux_build"
    WINEARCH=win64 WINEDLLOVERRIDES='mscoree,mshtml=' WINE_LOADER=$wine_loader \
        tests/windows/own_wine.sh "$cache/wine" tests/windows/zip_save_world.sh \
        "$build/orvanta-windows-x64.zip" "$linux_build/app/orvanta"
}

if [ ! -x "$qt/bin/qt-cmake" ] && ! prebuilt_matches && $no_qt_build; then
    echo "== Windows leg skipped: no Windows Qt at hand (neither $qt nor a matching $prebuilt)."
    exit 0
fi
scripts/setup.sh windows
get_windows_qt
$qt_only && exit 0
write_wine_runner
make_wine_prefix
cross_build
package
run_tests_under_wine
check_zip
step "done: $build/orvanta-windows-x64.zip"
