#!/usr/bin/env bash
# Installs the build into a temporary folder (DESTDIR, prefix /usr) and starts the installed
# programs from there: installtree.sh BUILD_FOLDER CMAKE WITH_GUI(0|1)
set -euo pipefail
build=$1
cmake=$2
gui=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect_file() {
    [ -f "$root/usr/$1" ] || fail "not installed: /usr/$1"
}

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null

expect_file bin/divoziz-cli
expect_file share/divoziz/land/DiVoziz.txt
expect_file share/divoziz/land/meldungen.txt.en
expect_file share/divoziz/Script/DiVoziz.zps
expect_file share/divoziz/ZahlenGor.dat
expect_file lib/systemd/user/divoziz-serve.service
grep -qx 'ExecStart=/usr/bin/divoziz-cli serve $DIVOZIZ_SERVE_OPTIONS' \
    "$root/usr/lib/systemd/user/divoziz-serve.service" ||
    fail "the draw service's unit does not start the installed divoziz-cli"
expect_file share/man/man1/divoziz-cli.1.gz
expect_file share/bash-completion/completions/divoziz-cli
expect_file share/doc/divoziz/copyright
expect_file share/doc/divoziz/changelog.gz
if [ "$gui" = 1 ]; then
    expect_file bin/divoziz
    expect_file share/divoziz/yippee.wav
    expect_file share/divoziz/divoziz.svg
    expect_file share/icons/hicolor/scalable/apps/divoziz.svg
    expect_file share/icons/hicolor/48x48/apps/divoziz.png
    expect_file share/applications/divoziz.desktop
    command -v desktop-file-validate >/dev/null ||
        fail "desktop-file-validate is missing (Debian package desktop-file-utils)"
    desktop-file-validate "$root/usr/share/applications/divoziz.desktop" ||
        fail "the desktop entry does not validate"
    expect_file share/man/man1/divoziz.1.gz
    expect_file share/metainfo/example.zelvane.divoziz.metainfo.xml
    command -v appstreamcli >/dev/null ||
        fail "appstreamcli is missing (Debian package appstream)"
    # The tree as a whole: the metadata, the desktop entry it launches and the icon.
    appstreamcli validate-tree --no-net "$root/usr" || fail "the AppStream metadata does not validate"
fi

# The user's folders lie in the temporary folder too.
export HOME=$work/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
unset XDG_DATA_DIRS XDG_CONFIG_DIRS
mkdir -p "$HOME"
cli=$root/usr/bin/divoziz-cli

version=$("$cli" --version)
[[ $version == "divoziz-cli 1.8"* ]] || fail "divoziz-cli --version printed: $version"
"$cli" --help | grep -q '^usage: divoziz-cli' || fail "divoziz-cli --help prints no usage"
set +e
bad=$("$cli" --bogus 2>&1)
code=$?
set -e
[ $code -eq 2 ] || fail "divoziz-cli --bogus ended with $code, not 2"
[[ $bad == *"unknown option --bogus"* ]] || fail "divoziz-cli --bogus said: $bad"

# Without a draw file, show first downloads the history; a closed port on loopback makes every
# request fail at once, so the draw file is made empty and the test reaches no network.
offline=(--service http://127.0.0.1:9)

# With --home the given folder is the program folder.
mkdir -p "$work/given"
shown=$("$cli" --home "$work/given" "${offline[@]}" --today 2024-06-01 show 2>/dev/null)
[[ $shown == *"Quersumme: 222"* ]] || fail "divoziz-cli show printed: $shown"
[ -f "$work/given/ZahlenGor.dat" ] || fail "show wrote no draw file into the --home folder"

# Installed: the program folder is the per-user folder, seeded from share/divoziz; the history
# the build carries is its draw file, so the first start shows the last carried draw.
peruser=$XDG_DATA_HOME/Zelvane/DiVoziz
carried=$root/usr/share/divoziz/ZahlenGor.dat
first=$("$cli" "${offline[@]}" --today 2026-08-20 show 2>/dev/null) ||
    fail "divoziz-cli show failed without --home"
[[ $first == *"16.08.26    7  8  11  31  35   R: 1"* ]] || fail "the first start showed: $first"
cmp -s "$carried" "$peruser/ZahlenGor.dat" ||
    fail "the per-user folder was not seeded with the carried history"
# The first download asks only for the weeks since; a service that cannot be reached ends it at
# the first of them, with the history kept.
set +e
fetched=$("$cli" "${offline[@]}" --today 2026-12-17 download 2>&1)
code=$?
set -e
[ $code -eq 1 ] || fail "divoziz-cli download without a service ended with $code, not 1"
[ "$(grep -c '^Loading$' <<<"$fetched")" -eq 1 ] || fail "the download asked more than once: $fetched"
[[ $fetched == *"Dienst nicht erreichbar: 127.0.0.1"* ]] || fail "the download said: $fetched"
cmp -s "$carried" "$peruser/ZahlenGor.dat" || fail "the failed download changed the history"
[ -f "$peruser/land/DiVoziz.txt" ] || fail "the per-user folder was not seeded with land/"
[ -f "$peruser/Script/DiVoziz.zps" ] || fail "the per-user folder was not seeded with Script/"
[ ! -e "$root/usr/bin/ZahlenGor.dat" ] || fail "the draw file was written beside the program"
"$cli" --language en texts --messages | grep -q 'Please load the draw data first' ||
    fail "the seeded English language files were not applied"

if [ "$gui" = 1 ]; then
    app=$root/usr/bin/divoziz
    # The information options need no display.
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$app" --version)
    [[ $version == "divoziz 1.8"* ]] || fail "divoziz --version printed: $version"
    env -u DISPLAY -u WAYLAND_DISPLAY "$app" --help | grep -q '^usage: divoziz' ||
        fail "divoziz --help prints no usage"
    export QT_QPA_PLATFORM=offscreen
    set +e
    bad=$("$app" --bogus 2>&1)
    code=$?
    set -e
    [ $code -eq 2 ] || fail "divoziz --bogus ended with $code, not 2"
    [[ $bad == *"unknown option --bogus"* ]] || fail "divoziz --bogus said: $bad"
    "$app" --render-pages "$work/pages" >/dev/null 2>&1 || fail "divoziz --render-pages failed"
    ls "$work/pages"/*.png >/dev/null 2>&1 || fail "divoziz rendered no page"
    [ -f "$peruser/yippee.wav" ] || fail "the per-user folder was not seeded with the win sound"
fi
echo "install tree: all checks passed"
