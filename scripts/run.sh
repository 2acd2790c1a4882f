#!/usr/bin/env bash
# Builds the headless program and runs it on the built-in example script,
# printing what a user would have seen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh cmake make g++ libgtest-dev python3
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELAGRIM_TESTS=OFF >/dev/null
cmake --build build/run -j"$(nproc)" --target pelagrim-headless
exec build/run/src/platform/headless/pelagrim-headless examples/tour.script
