#!/usr/bin/env bash
# Runs Pelagrim. With a display ($DISPLAY set): the real Windows program,
# cross-built with MinGW-w64, under Wine on a sample game. Without one: the
# headless program on the example scripts, printing what a user
# would have seen. The example's game is made by the sample builder in a
# temporary folder; nothing is written into the repository.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ]; then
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
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
  $sudo apt-get update -qq
fi
scripts/deps.sh cmake make g++ mingw-w64 fp-utils wine wine32 wine64 fonts-wine
cmake -S . -B build/win32-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/win32-i686 -j"$(nproc)" --target Pelagrim pelagrim_help
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELAGRIM_TESTS=OFF >/dev/null
cmake --build build/run -j"$(nproc)" --target pelagrim-samplegame

# One prefix for these runs, kept between them: the game, the program's
# settings and whatever it moved out of the game stay as they were left.
export WINEPREFIX=$PWD/build/wine-run/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
drive_c=$WINEPREFIX/drive_c
mkdir -p "$(dirname "$WINEPREFIX")"
[ -d "$drive_c" ] || wineboot -i
if [ ! -d "$drive_c/Games/The Sims" ]; then
  build/run/tools/samplegame/pelagrim-samplegame "$drive_c/Games/The Sims" >/dev/null
  python3 tests/wine/ansi_names_to_utf8.py "$drive_c/Games/The Sims"
fi
mkdir -p "$drive_c/Pelagrim"
cp build/win32-i686/src/platform/win32/Pelagrim.exe \
   build/win32-i686/src/platform/win32/PelagrimHELP.chm "$drive_c/Pelagrim/"
wine reg add 'HKLM\Software\Maxis\The Sims' /v InstallPath /t REG_SZ \
  /d 'C:\Games\The Sims' /f /reg:32 >/dev/null
cd "$drive_c/Pelagrim"
exec wine 'C:\Pelagrim\Pelagrim.exe'
