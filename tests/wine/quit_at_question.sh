#!/usr/bin/env bash
# The Windows program under Wine, started where no game folder can be found
# (no registry entry; the settings remember a game on a drive that is not
# there), answered No at the game folder question: quit_check.exe sees that
# no window shows after the answer and that the program ends with exit code
# 0; the settings file must then be written with the remembered folder.
#
#   tests/wine/quit_at_question.sh [CROSSBUILD]   (default build/win32-i686)
set -euo pipefail
cd "$(dirname "$0")/../.."
CROSS=$(realpath -m "${1:-build/win32-i686}")
OUT=$CROSS/e2e-quit
WINE_USER=pelagrim-wine

for exe in src/platform/win32/Pelagrim.exe tests/wine/quit_check.exe; do
  [ -f "$CROSS/$exe" ] || { echo "missing $CROSS/$exe (run scripts/build-win32.sh first)"; exit 1; }
done
scripts/deps.sh wine wine32 xvfb

WORK_NAME=pelagrim-quit
source tests/wine/wine_session.sh
trap wine_session_end EXIT

echo "== fresh Wine prefix, no game installed"
wine_run wineboot -i >"$OUT/wineboot.log" 2>&1
wine_run wineserver -w
PROGRAM=$PREFIX/drive_c/Pelagrim
mkdir -p "$PROGRAM"
cp "$CROSS/src/platform/win32/Pelagrim.exe" "$CROSS/tests/wine/quit_check.exe" "$PROGRAM/"
printf '[Global]\r\nSimsPath = Q:\\Games\\The Sims\r\n[Window]\r\nWindowX = 120\r\n' \
  >"$PROGRAM/Pelagrim.ini"
[ ${#run_as[@]} -gt 0 ] && chown -R "$WINE_USER" "$PROGRAM"

echo "== Pelagrim.exe answered No"
status=0
(cd "$PROGRAM" && wine_run timeout 300 wine 'C:\Pelagrim\quit_check.exe' \
  'C:\Pelagrim\Pelagrim.exe') | tr -d '\r' | tee "$OUT/quit_check.txt" || status=1
for line in 'SimsPath = Q:\Games\The Sims\' 'WindowX = 120'; do
  if ! tr -d '\r' <"$PROGRAM/Pelagrim.ini" | grep -qxF "$line"; then
    echo "FAILED: the settings file does not hold: $line"
    status=1
  fi
done
cp "$PROGRAM/Pelagrim.ini" "$OUT/"
[ $status -eq 0 ] && echo "quit at the game folder question: passed"
exit $status
