#!/usr/bin/env bash
# The manual pages against the programs' own usage: every option of --help is in the page, the
# page's commands are exactly those of --help, and man renders the pages without a warning:
#   manpages.sh PACKAGING_FOLDER CLI [GUI]
set -euo pipefail
pages=$1
cli=$2
gui=${3:-}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The page's source with "\-" as "-".
page_text() {
    sed 's/\\-/-/g' "$pages/$1"
}

# Every option the usage names is in the page.
expect_options() {
    local page=$1 usage=$2 option text
    text=$(page_text "$page")
    for option in $(grep -oE -- '--[a-z][a-z0-9-]*' <<<"$usage" | sort -u); do
        grep -qE -- "(^|[^a-z0-9-])$option([^a-z0-9-]|\$)" <<<"$text" ||
            fail "$page does not mention $option"
    done
}

# The commands a page describes: the bold first word of each item of its COMMANDS section.
page_commands() {
    page_text "$1" | awk '
        /^\.SH / { inside = ($2 == "COMMANDS") }
        inside && item && /^\.B / { print $2 }
        { item = inside && /^\.TP/ }' | sort
}

expect_renders() {
    command -v man >/dev/null || return 0
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$pages/$1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $1: $warnings"
}

usage=$("$cli" --help)
commands=$(sed -n '/^commands:/,$p' <<<"$usage" | tail -n +2 | awk '{ print $1 }' | sort)
[ -n "$commands" ] || fail "divoziz-cli --help lists no command"
described=$(page_commands divoziz-cli.1)
[ "$described" = "$commands" ] ||
    fail "divoziz-cli.1 describes other commands than --help lists:" \
        "$(diff <(echo "$commands") <(echo "$described") | grep '^[<>]' | tr '\n' ' ')"
expect_options divoziz-cli.1 "$usage"
expect_renders divoziz-cli.1

if [ -n "$gui" ]; then
    usage=$(env -u DISPLAY -u WAYLAND_DISPLAY "$gui" --help)
    expect_options divoziz.1 "$usage"
    expect_renders divoziz.1
fi
echo "manual pages: all checks passed"
