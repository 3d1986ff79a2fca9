#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# As root it runs apt-get itself; otherwise it prints the line to run and stops.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libsqlite3-dev
    libavformat-dev libavcodec-dev libswresample-dev libswscale-dev libavutil-dev)
# Qt's Linguist tools: CMake's LinguistTools package (qt6-tools-dev, which checks that
# lprodump from qt6-tools-dev-tools is there), lupdate that keeps the catalogues in translations/
# and lrelease that builds them (qt6-l10n-tools).
packages+=(qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools)
# The tests of the desktop files, the manual page, the Debian package and the eject service.
packages+=(desktop-file-utils appstream groff-base bash-completion dpkg-dev dbus-daemon)
# Kana and kanji for the window tests that run in Japanese (and the Japanese screenshots).
packages+=(fonts-noto-cjk)
# Optional extras: TagLib for the side-by-side ASF benchmark, the ffmpeg command for the
# conversion benchmark's comparison, the sqlite3 shell for the listing benchmark's, clang for
# the fuzz target.
if [ "${ORVANE_WITH_EXTRAS:-0}" = 1 ]; then
    packages+=(libtag1-dev ffmpeg sqlite3 clang libclang-rt-dev)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    exit 1
fi
