#!/usr/bin/env bash
# Sets up, builds and runs the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Only the two programs and their data (the build gives each program folder the history the
# project carries); the tests and benchmarks are the test command's.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DDIVOZIZ_BUILD_UNIT_TESTS=OFF \
    -DDIVOZIZ_BUILD_BENCHMARKS=OFF -- divoziz divoziz-cli
if [ -x build/src/app/divoziz ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/src/app/divoziz "$@"
fi
if [ -x build/src/app/divoziz ]; then
    echo "No display found: running the headless program instead." >&2
fi
exec build/src/cli/divoziz-cli show "$@"
