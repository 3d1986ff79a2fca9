#!/usr/bin/env bash
# Builds Orvane and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
# A build of its own, unoptimised and without debug information: it compiles in about two
# thirds of the time, runs with assertions on, and leaves build/ optimised for the benchmarks
# and the window.
build="${ORVANE_BUILD_DIR:-build-tests}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 "$@"
cmake --build "$build"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
