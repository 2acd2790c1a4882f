#!/usr/bin/env bash
# Builds the headless program and runs it on the example scripts, printing
# what a user would have seen. Each example runs on a fresh game made by the
# sample builder in a temporary folder; nothing is written into the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh cmake make g++ libgtest-dev python3
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELAGRIM_TESTS=OFF >/dev/null
cmake --build build/run -j"$(nproc)" --target pelagrim-headless pelagrim-samplegame >/dev/null

root=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for example in tour catalogue; do
  mkdir "$work/$example"
  build/run/tools/samplegame/pelagrim-samplegame "$work/$example/game" --preset healthy >/dev/null
  cp "examples/$example.script" "$work/$example/"
  echo "== examples/$example.script"
  (cd "$work/$example" && "$root/build/run/src/platform/headless/pelagrim-headless" "$example.script") ||
    status=$?
done
exit "$status"
