#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded time. Every
# target runs even when another fails; the summary names each one's result, and the exit
# status is non-zero when any failed.
# usage: scripts/fuzz.sh [seconds per target, default 60] [workers per target, default 1]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
workers=${2:-1}
scripts/setup.sh fuzz

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DORVANTA_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
targets=(fuzz_number_reading fuzz_world_text fuzz_world_reading)
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]}"

# Runs one target; an input that breaks it is kept in build-fuzz/findings/TARGET/.
run_target() {
    local target=$1 findings=build-fuzz/findings/$1/
    # New inputs go into a scratch corpus; the committed seeds stay as they are.
    local scratch
    scratch=$(mktemp -d)
    mkdir -p "$findings"
    local options=(-max_total_time="$seconds" -max_len=4096 -print_final_stats=1
        -artifact_prefix="$findings")
    # A target's dictionary of the tokens its input is made of, where it has one.
    [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
    # Several workers share one corpus in fork mode, each a process of its own.
    [ "$workers" -gt 1 ] && options+=(-fork="$workers")
    local status=0
    build-fuzz/fuzz/"$target" "${options[@]}" "$scratch" "fuzz/corpus/$target" || status=$?
    rm -rf "$scratch"
    return "$status"
}

failed=0
summary=()
for target in "${targets[@]}"; do
    echo "== $target for ${seconds}s with $workers worker(s)"
    if run_target "$target"; then
        summary+=("passed  $target")
    else
        summary+=("FAILED  $target (see build-fuzz/findings/$target)")
        failed=1
    fi
done
printf '%s\n' "== results" "${summary[@]}"
exit "$failed"
