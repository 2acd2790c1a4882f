#!/usr/bin/env bash
# Builds the headless program and runs it on the built-in example script,
# printing what a user would have seen. The example's game is made by the
# sample builder in a temporary folder; nothing is written into the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh cmake make g++ libgtest-dev python3
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELAGRIM_TESTS=OFF >/dev/null
cmake --build build/run -j"$(nproc)" --target pelagrim-headless pelagrim-samplegame >/dev/null

root=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/run/tools/samplegame/pelagrim-samplegame "$work/game" --preset healthy >/dev/null
cp examples/tour.script "$work/"
status=0
(cd "$work" && "$root/build/run/src/platform/headless/pelagrim-headless" tour.script) || status=$?
exit "$status"
