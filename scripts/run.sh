#!/usr/bin/env bash
# Sets up, builds and runs the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Only the two programs and their data; the tests and benchmarks are the test command's.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DDIVOZIZ_BUILD_UNIT_TESTS=OFF \
    -DDIVOZIZ_BUILD_BENCHMARKS=OFF -- divoziz divoziz-cli
# A program folder of a new build starts from the published history the project carries, so the
# first start fetches only the weeks since instead of every week from 2005 on.
seed() {
    [ -e "$1/ZahlenGor.dat" ] ||
        build/src/cli/divoziz-cli --home "$1" import tests/data/el_gordo_2005-02-06_to_2026-08-16.csv
}
if [ -x build/src/app/divoziz ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    seed build/src/app
    exec build/src/app/divoziz "$@"
fi
if [ -x build/src/app/divoziz ]; then
    echo "No display found: running the headless program instead." >&2
fi
seed build/src/cli
exec build/src/cli/divoziz-cli show "$@"
