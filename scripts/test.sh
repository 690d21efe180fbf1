#!/usr/bin/env bash
# Sets up, checks that the code matches .clang-format, then builds and runs every test
# headless: once as built normally, once built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and, when a Windows Qt is at hand, cross-built for Windows
# and run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

echo "== code format"
scripts/check_format.sh

run_tests() {
    (cd "$1" && ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}")
}

# A warning fails the build, here and in the Windows leg: the tree has none.
echo "== tests"
scripts/build.sh build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
run_tests build

# The sanitizers slow every event down several times; the build's random tests are
# shorter (tests/CMakeLists.txt).
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-asan -DORVANTA_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
run_tests build-asan

# The Windows build under Wine, when a Windows Qt is at hand (built once per machine by
# scripts/windows.sh; never here, as it takes too long for a test run). Its zip is
# checked against the program built above.
ORVANTA_LINUX_BUILD=build scripts/windows.sh --no-qt-build
