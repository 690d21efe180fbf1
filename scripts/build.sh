#!/usr/bin/env bash
# Configures and builds Orvanta.
# usage: scripts/build.sh [DIR [CMAKE OPTION...]]   (default DIR: build; the program is DIR/app/orvanta)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true

generator=()
command -v ninja >/dev/null && [ ! -f "$dir/CMakeCache.txt" ] && generator=(-G Ninja)
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
