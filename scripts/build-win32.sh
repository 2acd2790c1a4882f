#!/usr/bin/env bash
# Cross-builds the Windows program with MinGW-w64: the 32-bit program that
# players get (build/win32-i686) and a 64-bit build of the same sources
# (build/win32-x64), warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh cmake make g++ mingw-w64 fp-utils
jobs=$(nproc)

build() {
  local dir=$1 toolchain=$2
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DPELAGRIM_WERROR=ON >/dev/null
  cmake --build "$dir" -j"$jobs"
}

echo "== Windows 32-bit build"
build build/win32-i686 mingw-i686.cmake
echo "== Windows 64-bit build"
build build/win32-x64 mingw-x86_64.cmake
