#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test twice:
# a normal build and one with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh cmake make g++ libgtest-dev python3
jobs=$(nproc)

echo "== include layers"
python3 tools/layers/check_layers.py

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DPELAGRIM_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

echo "== normal build"
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build"
run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DPELAGRIM_SANITIZE=ON
echo "== Windows builds (MinGW-w64) and the end-to-end run under Wine"
scripts/build-win32.sh
tests/wine/run.sh build/win32-i686
