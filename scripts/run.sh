#!/usr/bin/env bash
# Builds Orvane and starts the window. When no phone card is mounted, a demo card is made
# in the build folder and offered to the program as a removable volume, with a folder of
# generated WMA files beside it to drop on the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
build="${ORVANE_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The programs and the demo tool only: no test needs building to run the window.
cmake --build "$build" --target orvane orvane-cli orvane-demo-card
if ! "$build/src/cli/orvane-cli" card >/dev/null 2>&1; then
    demo="$PWD/$build/demo-card"
    if [ ! -e "$demo/PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/ldb.db" ]; then
        "$build/tools/orvane-demo-card" "$demo" "$PWD/$build/demo-music"
    fi
    export ORVANE_EXTRA_VOLUMES="$demo${ORVANE_EXTRA_VOLUMES:+:$ORVANE_EXTRA_VOLUMES}"
    echo "No phone card found: using the demo card in $demo"
    echo "WMA files to import (drop them on the window): $PWD/$build/demo-music"
fi
exec "$build/src/app/orvane" "$@"
