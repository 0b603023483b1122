#!/usr/bin/env bash
# Sets up, builds and runs every test: formatting, the normal build and the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

echo "== format check"
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

echo "== include direction check"
scripts/check-includes.sh

echo "== build and test"
scripts/build.sh build
(cd build && ctest --output-on-failure -j2)

echo "== sanitizer build and test"
scripts/build.sh build-asan -DDIVOZIZ_SANITIZERS=ON -DDIVOZIZ_BUILD_BENCHMARKS=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$PWD/../scripts/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2)
