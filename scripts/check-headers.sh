#!/usr/bin/env bash
# Compiles every header of src/ alone, with the flags of the layer it belongs to, so that each
# header includes what it uses. Needs a configured build folder: check-headers.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

# The compiler and its flags of one target, as CMake wrote them for the Makefile generator.
flags_of() {
    local make="$build/src/$1/CMakeFiles/$2.dir/flags.make"
    if [ ! -f "$make" ]; then
        echo "no $make: configure $build first (cmake -S . -B $build)" >&2
        exit 2
    fi
    sed -n 's/^# compile CXX with //p; s/^CXX_\(DEFINES\|INCLUDES\|FLAGS\) = //p' "$make" |
        tr '\n' ' '
}

core=$(flags_of core divoziz_core)
gui=$(flags_of gui divoziz_gui)
cli=$(flags_of cli divoziz_cli_lib)
export core gui cli

check() {
    local header=$1 flags
    case "$header" in
    src/core/*) flags=$core ;;
    src/gui/*) flags=$gui ;;
    src/cli/*) flags=$cli ;;
    *) return 0 ;;
    esac
    # shellcheck disable=SC2086 # the flags are words
    if ! printf '#include "%s"\n' "${header#src/}" |
        $flags -fsyntax-only -x c++ - 2>"$TMPDIR_CHECK/$(echo "$header" | tr / _).log"; then
        echo "$header does not compile on its own:" >&2
        head -n 5 "$TMPDIR_CHECK/$(echo "$header" | tr / _).log" >&2
        return 1
    fi
}
export -f check
TMPDIR_CHECK=$(mktemp -d)
export TMPDIR_CHECK
trap 'rm -rf "$TMPDIR_CHECK"' EXIT

count=$(git ls-files -- 'src/*.h' | wc -l)
if git ls-files -- 'src/*.h' | xargs -P 2 -n 1 bash -c 'check "$0"'; then
    echo "all $count headers compile on their own"
else
    exit 1
fi
