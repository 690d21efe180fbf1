#!/usr/bin/env bash
# Configures and builds Orvanta, showing CMake's notes (such as a missing optional
# package). CMAKE_BUILD_PARALLEL_LEVEL sets the number of jobs (default: every core).
# usage: scripts/build.sh [--target TARGET] [DIR [CMAKE OPTION...]]
#   default DIR: build; the program is DIR/app/orvanta; default: build every target
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
if [ "${1:-}" = --target ]; then
    targets=(--target "$2")
    shift 2
fi
dir=${1:-build}
shift || true

generator=()
command -v ninja >/dev/null && [ ! -f "$dir/CMakeCache.txt" ] && generator=(-G Ninja)
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
