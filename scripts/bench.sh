#!/usr/bin/env bash
# Builds Orvanta in release mode and runs every benchmark, offscreen; prints each
# comparison as a ratio of the times. Extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
QT_QPA_PLATFORM=offscreen build-release/bench/orvanta_bench \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
