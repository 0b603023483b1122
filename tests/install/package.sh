#!/usr/bin/env bash
# Builds the Debian package of the build into a temporary folder, checks what it holds and runs
# lintian on it: package.sh BUILD_FOLDER CPACK WITH_GUI(0|1). Without lintian the contents are
# still checked and the test is reported as skipped.
set -euo pipefail
build=$1
cpack=$2
gui=$3
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
}
debs=("$work"/divoziz_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no divoziz_*.deb"
deb=${debs[0]}

expected=(usr/bin/divoziz-cli usr/share/man/man1/divoziz-cli.1.gz
    usr/share/bash-completion/completions/divoziz-cli
    usr/share/doc/divoziz/copyright usr/share/doc/divoziz/changelog.gz)
if [ "$gui" = 1 ]; then
    expected+=(usr/bin/divoziz usr/share/man/man1/divoziz.1.gz
        usr/share/metainfo/example.zelvane.divoziz.metainfo.xml
        usr/share/applications/divoziz.desktop)
fi
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for file in "${expected[@]}"; do
    grep -qx -- "./$file" <<<"$contents" || fail "the package lacks /$file"
done
[ "$(dpkg-deb --field "$deb" Section)" = utils ] || fail "the package is not in section utils"
dpkg-deb --extract "$deb" "$work/root"
for program in "$work"/root/usr/bin/*; do
    if command -v file >/dev/null; then
        grep -q ', stripped' <<<"$(file -b "$program")" ||
            fail "$(basename "$program") is not stripped"
    fi
done

if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed (Debian package lintian; scripts/setup.sh --tests" \
        "installs it); the package's contents passed"
    exit 77
fi
# Errors fail the test; warnings and notes are shown.
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors in $(basename "$deb")"
echo "package: all checks passed"
