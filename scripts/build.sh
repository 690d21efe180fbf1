#!/usr/bin/env bash
# Configures and builds Orvanta into build/ (the program is build/app/orvanta).
set -euo pipefail
cd "$(dirname "$0")/.."

generator=()
command -v ninja >/dev/null && [ ! -f build/CMakeCache.txt ] && generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"
