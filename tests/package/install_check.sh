#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the programs (and that FFmpeg and, for
# orvane-cli, D-Bus are modules loaded only when needed) and what a desktop reads there: the
# desktop entry and the AppStream metainfo (with their validators and Japanese entries), the
# icon, the user guides where Help looks for them, the catalogues of the texts, the manual pages
# (gzipped), the copyright file and the shell completion; and the version information of both
# programs. Then, where dpkg-shlibdeps is at hand, builds the Debian package and checks that its
# dependencies were found.
# Usage: install_check.sh BUILD-DIR APP-ID
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
skip() {
    echo "SKIPPED: $*"
}
have() {
    command -v "$1" > /dev/null
}

cmake --install "$build" --prefix "$prefix" > "$work/install.log"

for file in bin/orvane bin/orvane-cli; do
    [ -x "$prefix/$file" ] || fail "$file is not installed"
done
# FFmpeg is loaded on the first conversion, from its module, and not at every start; the
# command line loads D-Bus (the disk service) the same way, only to eject.
for module in orvane_ffmpeg orvane_udisks; do
    found=$(find "$prefix/lib" -path "*/orvane/$module.so" 2> /dev/null | head -n 1)
    if [ -z "$found" ]; then
        fail "the module $module is not installed"
    elif ldd "$found" | grep -q 'not found'; then
        fail "the module $module lacks libraries: $(ldd "$found" | grep 'not found')"
    fi
done
for file in bin/orvane bin/orvane-cli; do
    ! ldd "$prefix/$file" | grep -q libavformat || fail "$file loads FFmpeg at its start"
done
! ldd "$prefix/bin/orvane-cli" | grep -q libQt6DBus || fail "orvane-cli loads D-Bus at its start"
for file in "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" share/man/man1/orvane-cli.1.gz \
    share/man/ja/man1/orvane-cli.1.gz share/man/man1/orvane.1.gz share/doc/orvane/copyright \
    share/bash-completion/completions/orvane-cli; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
# Help looks beside the executable, then here.
for guide in readme.txt readme_ja.txt; do
    [ -s "$prefix/bin/../share/orvane/$guide" ] || fail "the user guide $guide is not where Help looks"
done
# Both programs look here for the catalogues of their texts; the English one gives the
# counted texts their English forms.
for catalogue in orvane_en.qm orvane_ja.qm; do
    [ -s "$prefix/bin/../share/orvane/translations/$catalogue" ] ||
        fail "the catalogue $catalogue is not where the programs look"
done
japanese_help=$(LANGUAGE=ja "$prefix/bin/orvane-cli" --help)
grep -q '^使い方: orvane-cli' <<< "$japanese_help" ||
    fail "the installed orvane-cli does not speak Japanese in a Japanese locale"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=orvane %F" "$prefix/share/applications/$id.desktop" || fail "the desktop entry runs something else"
for key in 'Name\[ja\]' 'Comment\[ja\]' 'Keywords\[ja\]'; do
    grep -q "^$key=" "$prefix/share/applications/$id.desktop" || fail "the desktop entry has no $key"
done
grep -q '<summary xml:lang="ja">' "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no Japanese summary"

if have desktop-file-validate; then
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
else
    skip "desktop-file-validate is not installed (package desktop-file-utils)"
fi
if have appstreamcli; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "appstreamcli validate"
else
    skip "appstreamcli is not installed (package appstream)"
fi
# Manual pages go gzipped, as Debian wants them.
for page in man1/orvane-cli.1.gz man1/orvane.1.gz ja/man1/orvane-cli.1.gz; do
    gzip -t "$prefix/share/man/$page" 2> /dev/null || fail "$page is not gzipped"
done
if have groff; then
    for page in orvane-cli orvane; do
        warnings=$(zcat "$prefix/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
        [ -z "$warnings" ] || fail "the manual page $page.1: $warnings"
    done
    # man-db reads a Japanese page through preconv with groff's Japanese macros.
    warnings=$(zcat "$prefix/share/man/ja/man1/orvane-cli.1.gz" |
        groff -k -mja -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "the Japanese manual page: $warnings"
else
    skip "groff is not installed: the manual page was not checked for roff mistakes"
fi

"$prefix/bin/orvane-cli" --version > /dev/null || fail "the installed orvane-cli does not run"
# Both programs carry the version information, and the window answers without a display.
product="Orvane client for nttDocomo Sharp phones (SH-01B)"
for program in orvane-cli orvane; do
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version) ||
        fail "$program --version failed"
    grep -qxF "$product" <<< "$version" || fail "$program --version lacks the product name: $version"
done
grep -qF "<value key=\"FileVersion\">0.07.0162</value>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo lacks the file version"

completion=$prefix/share/bash-completion/completions/orvane-cli
bash -n "$completion" || fail "the bash completion does not parse"
if [ -r /usr/share/bash-completion/bash_completion ]; then
    # The completion reads the commands from --help, also when that speaks Japanese.
    for language in en ja; do
        completed=$(LANGUAGE=$language PATH="$prefix/bin:$PATH" bash -c '
            source /usr/share/bash-completion/bash_completion
            source "$1"
            COMP_WORDS=(orvane-cli ej); COMP_CWORD=1; COMP_LINE="orvane-cli ej"; COMP_POINT=13
            _orvane_cli orvane-cli ej orvane-cli
            echo "${COMPREPLY[*]}"' _ "$completion")
        [ "$completed" = eject ] ||
            fail "bash completion of 'orvane-cli ej' in $language gave '$completed'"
    done
else
    skip "bash-completion is not installed: completion was only parsed"
fi

if have dpkg-shlibdeps; then
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" > "$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; fail "cpack -G DEB"; }
    deb=$(find "$work/package" -maxdepth 1 -name 'orvane_*.deb' | head -n 1)
    if [ -z "$deb" ]; then
        fail "cpack made no orvane_*.deb"
    else
        depends=$(dpkg-deb -f "$deb" Depends)
        for library in libqt6core6 libqt6widgets6 libqt6dbus6 libqt6svg6 libsqlite3-0 libavformat qt6-qpa-plugins; do
            [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
        done
        contents=$(dpkg-deb -c "$deb")
        for file in usr/bin/orvane usr/bin/orvane-cli "usr/share/applications/$id.desktop" \
            usr/share/doc/orvane/copyright usr/share/man/man1/orvane.1.gz; do
            grep -q "\./$file\$" <<< "$contents" || fail "the package lacks /$file"
        done
    fi
else
    skip "dpkg-shlibdeps is not installed (package dpkg-dev): the Debian package was not built"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "installed files checked"
