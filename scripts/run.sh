#!/usr/bin/env bash
# Sets up, builds and runs the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -x build/src/app/divoziz ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/src/app/divoziz "$@"
fi
if [ -x build/src/app/divoziz ]; then
    echo "No display found: running the headless program instead." >&2
fi
exec build/src/cli/divoziz-cli show "$@"
