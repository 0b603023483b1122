#!/usr/bin/env bash
# The bash completion of divoziz-cli against the program's usage: it offers every command, every
# option of the program and of each command, and files or folders where a file or folder is
# asked for: completion.sh COMPLETION_FILE CLI
set -euo pipefail
completion=$1
cli=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# shellcheck source=/dev/null
source "$completion"
# What the completion offers for the words given, the last one being completed; one per line.
offered() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _divoziz_cli 2>/dev/null
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort
}
expect_offered() {
    local expected=$1
    shift
    local got
    got=$(offered "$@")
    [ "$got" = "$expected" ] || fail "for '$*' the completion offers [$(echo $got)]," \
        "not [$(echo $expected)]"
}
options_of() {
    grep -oE -- '--[a-z][a-z0-9-]*' <<<"$1" | sort -u
}

usage=$("$cli" --help)
usage_commands=$(sed -n '/^commands:/,$p' <<<"$usage" | tail -n +2)
commands=$(awk '{ print $1 }' <<<"$usage_commands" | sort)
[ -n "$commands" ] || fail "divoziz-cli --help lists no command"

expect_offered "$commands" divoziz-cli ""
# An option's value is not taken for the command.
expect_offered "$commands" divoziz-cli --today 2024-06-01 --home /tmp ""
global=$(sed '/^commands:/,$d' <<<"$usage")
all=$(offered divoziz-cli --)
for option in $(options_of "$global"); do
    grep -qx -- "$option" <<<"$all" || fail "'divoziz-cli --' lacks $option"
done
while read -r command rest; do
    all=$(offered divoziz-cli "$command" --)
    for option in $(options_of "$rest"); do
        grep -qx -- "$option" <<<"$all" || fail "'divoziz-cli $command --' lacks $option"
    done
done <<<"$usage_commands"
chart_names=$(grep -E '^ +chart ' <<<"$usage" | awk '{ print $2 }' | tr '|' '\n' | sort)
expect_offered "$chart_names" divoziz-cli chart ""

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/draws.csv" "$work/sheet.qtp"
mkdir "$work/folder"
expect_offered "$work/draws.csv" divoziz-cli import "$work/dr"
expect_offered "$work/sheet.qtp" divoziz-cli --end 2024-06-01 evaluate --sheet "$work/sh"
expect_offered "$work/folder" divoziz-cli --home "$work/"
expect_offered "$work/draws.csv" divoziz-cli settings import "$work/d"
expect_offered "" divoziz-cli --seed ""
echo "bash completion: all checks passed"
