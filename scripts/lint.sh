#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over the project's own sources (src/, tests/,
# tools/, bench/) as a build compiled them, and exits 1 when it finds anything.
# Needs the Debian package clang-tidy and a build that has run once (its compile_commands.json
# and the files moc generates).
# Usage: scripts/lint.sh [BUILD-FOLDER] [WHERE]   (default: build-tests; WHERE, a regex of paths
# from the repository's top, defaults to every source: "(src|tests|tools|bench)/")
# Slow (it parses each file again with all its Qt headers: from seconds a file on idle cores
# to a minute on a busy machine; the tree has over 400), so CI does not run it: run it on the
# files you changed before a landing, e.g. scripts/lint.sh build-tests 'src/check/'.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="${1:-build-tests}"
where="${2:-(src|tests|tools|bench)/}"
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
if [ -z "$runner" ]; then
    echo "run-clang-tidy is not installed (Debian package clang-tidy)"
    exit 2
fi
if [ ! -f "$build/compile_commands.json" ]; then
    echo "no $build/compile_commands.json: build first"
    exit 2
fi
# Only the project's own files, not what moc and CMake generate in the build folder.
sources="^$root/${where}.*\.cpp$"
# Headers as the compiler sees them: in the source tree, or through a build's include roots
# (links to src/ folders, cmake/OrvaneLibrary.cmake).
headers="^$root/((src|tests|tools|bench)/|[^/]+/include-roots/)"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The build's warning flags are GCC's; clang-tidy must not stop at those it does not know.
status=0
"$runner" -p "$build" -quiet -j "$(nproc)" -header-filter="$headers" \
    -extra-arg=-Wno-unknown-warning-option "$sources" >"$log" 2>&1 || status=$?
if grep -E -A3 "^$root/.*: (warning|error): " "$log"; then
    echo "clang-tidy found the above"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    tail -20 "$log"
    echo "clang-tidy did not finish (status $status): nothing found in what it read"
    exit 2
fi
echo "clang-tidy found nothing"
