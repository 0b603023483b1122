#!/usr/bin/env bash
# Sets up, builds and runs every test: formatting, the Release build and the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests

echo "== format check"
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

echo "== include direction check"
scripts/check-includes.sh

# The Release build (-O3, as distributions build) makes the programs and the benchmarks and
# checks the installed tree and the package; every unit and widget test runs in the sanitizer
# build below, so it is not built twice.
echo "== release build: programs, benchmarks, install and package checks"
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DDIVOZIZ_BUILD_UNIT_TESTS=OFF
(cd build && ctest --output-on-failure -j2)

echo "== sanitizer build and every test"
scripts/build.sh build-asan -DDIVOZIZ_SANITIZERS=ON -DDIVOZIZ_BUILD_BENCHMARKS=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$PWD/../scripts/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2)
