#!/usr/bin/env bash
# Starts the window under Xvfb on a fresh demo card with its demo songs imported and saves a
# picture of it, then one of a filtered level sorted by title with a song's album art:
# scripts/screenshot.sh [OUT.png] (default doc/window.png; the second beside it, OUT-filtered.png).
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-doc/window.png}")"
filtered="${out%.png}-filtered.png"
if ! command -v xvfb-run >/dev/null || ! dpkg -s qt6-qpa-plugins >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update && apt-get install -y xvfb xauth qt6-qpa-plugins
    else
        echo "Run first: sudo apt-get install -y xvfb xauth qt6-qpa-plugins" >&2
        exit 1
    fi
fi
scripts/bootstrap.sh
build="${ORVANE_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target orvane-demo-card orvane-screenshot
demo="$(mktemp -d)"
trap 'rm -rf "$demo"' EXIT
"$build/tools/orvane-demo-card" "$demo/card" "$demo/music" >/dev/null
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    "$build/tools/orvane-screenshot" "$demo/card" "$demo/music" "$out" "$filtered"
echo "Saved $out and $filtered"
