#!/usr/bin/env bash
# Starts the window under Xvfb on a fresh demo card with its demo songs imported and saves a
# picture of it, then one of a filtered level sorted by title with a song's album art:
# scripts/screenshot.sh [OUT.png] (default doc/window.png; the second beside it, OUT-filtered.png).
# In Japanese, over songs with Japanese names sorted by title, and the folder synchronization's
# preview, rendered offscreen: scripts/screenshot.sh --japanese [OUT.png] (default
# doc/window-ja.png; the second beside it, OUT-dialog.png).
set -euo pipefail
cd "$(dirname "$0")/.."
japanese=0
if [ "${1:-}" = --japanese ]; then
    japanese=1
    shift
fi
if [ "$japanese" = 1 ]; then
    out="$(realpath -m "${1:-doc/window-ja.png}")"
    second="${out%.png}-dialog.png"
else
    out="$(realpath -m "${1:-doc/window.png}")"
    second="${out%.png}-filtered.png"
fi
packages=(xvfb xauth qt6-qpa-plugins)
[ "$japanese" = 1 ] && packages=(fonts-noto-cjk)
missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -ne 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"
    else
        echo "Run first: sudo apt-get install -y ${missing[*]}" >&2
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
if [ "$japanese" = 1 ]; then
    LANGUAGE=ja QT_QPA_PLATFORM=offscreen \
        "$build/tools/orvane-screenshot" --japanese "$demo/card" "$out" "$second"
else
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
        "$build/tools/orvane-screenshot" "$demo/card" "$demo/music" "$out" "$second"
fi
echo "Saved $out and $second"
