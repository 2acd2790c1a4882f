#!/usr/bin/env bash
# End-to-end run of the Windows program under Wine.
#
#   tests/wine/run.sh [CROSSBUILD]            (default build/win32-i686)
#   tests/wine/run.sh --timing [CROSSBUILD]
#
# Checks the platform layer on its own (platform_check.exe), then puts a
# sample game into a fresh Wine prefix, starts Pelagrim.exe on it and lets
# winedriver.exe operate it as a user would. The same steps run on the
# headless program over the same game; compare_runs.py holds the two
# against each other and against fixed expectations, and checks the
# settings file written at the end. A screenshot of the main window is
# kept as CROSSBUILD/e2e/main-window.png.
#
# Then the visual checks (winedriver --visual, tools/winedriver/visual_checks.h)
# run on a fresh copy of the game: every window and dialog in each of its
# states, the layout after size changes (held against the headless layout
# by visual_layout.py), the progress bar colours and the keyboard, with one
# screenshot per window and state in CROSSBUILD/e2e/*.png; and the
# LoadingWindow is watched during a scan of a game of 100,000 skin files
# (winedriver --loading). Exits non-zero when a check fails.
#
# Everything the unprivileged Wine user opens (prefix, programs, game,
# screenshots) lives in a folder it owns outside the clone, so the clone
# may sit where that user cannot enter.
#
# With --timing it instead puts a game of about 100,000 skin files (or
# $TIMING_FILES, when set in the environment) into the prefix, lets
# winedriver.exe start the program once and prints the time from launch to
# the filled main window and the time to switch to the largest list
# (CROSSBUILD/wine-timing/timing.txt). Then, in the same
# prefix, the floor (tools/winefloor) lists the same folders once and reads
# the bytes the scan needs; its time and the ratio of the start-up to it
# follow. Nothing is held against a time: the figures are for reading, and
# only a program that never gets there fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
timing=0
if [ "${1:-}" = "--timing" ]; then
  timing=1
  shift
fi
CROSS=$(realpath -m "${1:-build/win32-i686}")
NATIVE=$ROOT/build/e2e-native
OUT=$CROSS/e2e
[ $timing -eq 1 ] && OUT=$CROSS/wine-timing
TIMING_FILES=${TIMING_FILES:-100000}
WINE_USER=pelagrim-wine

for exe in src/platform/win32/Pelagrim.exe tools/winedriver/winedriver.exe tests/wine/platform_check.exe; do
  [ -f "$CROSS/$exe" ] || { echo "missing $CROSS/$exe (run scripts/build-win32.sh first)"; exit 1; }
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
  $sudo apt-get update -qq
fi
scripts/deps.sh wine wine32 wine64 fonts-wine fonts-liberation xvfb imagemagick python3 cmake make g++

echo "== native helpers (sample game builder, headless program)"
cmake -S . -B "$NATIVE" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELAGRIM_TESTS=OFF >/dev/null
cmake --build "$NATIVE" -j"$(nproc)" --target pelagrim-samplegame pelagrim-headless >/dev/null

WORK_NAME=pelagrim-wine
source tests/wine/wine_session.sh
DRIVE_C=$PREFIX/drive_c
SHOTS=$WORK/shots
pelagrim_pid=""
cleanup() {
  [ -n "$pelagrim_pid" ] && kill "$pelagrim_pid" 2>/dev/null || true
  wine_session_end
}
trap cleanup EXIT

echo "== fresh Wine prefix"
wine_run wineboot -i >"$OUT/wineboot.log" 2>&1
# A virtual desktop: Wine draws the window frames itself, so the
# screenshot shows captions without a window manager.
wine_run wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null
wine_run wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f >/dev/null
# Arial as the program asks for it: Liberation Sans has its metrics.
for face in Arial "Arial Bold"; do
  wine_run wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ \
    /d 'Liberation Sans' /f >/dev/null
done
# The desktop is set up when Wine starts; let this session end (saving the
# registry) so the next one starts with the virtual desktop.
wine_run wineserver -w

# Puts $OUT/game into the prefix as the installed game (a fresh copy), with
# the program and the driver beside it.
install_game() {
  rm -rf "$DRIVE_C/Games/The Sims"
  mkdir -p "$DRIVE_C/Games/The Sims" "$DRIVE_C/Pelagrim"
  cp -r "$OUT/game/." "$DRIVE_C/Games/The Sims/"
  python3 tests/wine/ansi_names_to_utf8.py "$DRIVE_C/Games/The Sims"
  cp "$CROSS/src/platform/win32/Pelagrim.exe" "$CROSS/tools/winedriver/winedriver.exe" \
    "$DRIVE_C/Pelagrim/"
  [ ${#run_as[@]} -gt 0 ] && chown -R "$WINE_USER" "$DRIVE_C/Games" "$DRIVE_C/Pelagrim"
  wine_run wine reg add 'HKLM\Software\Maxis\The Sims' /v InstallPath /t REG_SZ \
    /d 'C:\Games\The Sims' /f /reg:32 >/dev/null
}

if [ $timing -eq 1 ]; then
  echo "== sample game of about $TIMING_FILES skin files"
  "$NATIVE/tools/samplegame/pelagrim-samplegame" "$OUT/game" --preset healthy \
    --size "$TIMING_FILES" | tee "$OUT/samplegame.txt"
  [ -f "$CROSS/tools/winefloor/winefloor.exe" ] ||
    { echo "missing $CROSS/tools/winefloor/winefloor.exe (run scripts/build-win32.sh first)"; exit 1; }
  install_game
  cp "$CROSS/tools/winefloor/winefloor.exe" "$DRIVE_C/Pelagrim/"
  echo "== Pelagrim.exe started and timed by winedriver.exe"
  echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores" | tee "$OUT/timing.txt"
  status=0
  wine_run timeout 1500 wine 'C:\Pelagrim\winedriver.exe' --timing 'C:\Pelagrim\Pelagrim.exe' \
    2>"$OUT/driver.log" | tee -a "$OUT/timing.txt" || status=$?
  echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$OUT/timing.txt"
  grep -q '^exit ' "$OUT/timing.txt" || status=1
  echo "== the floor: the same folders listed once, the bytes the scan needs read"
  wine_run timeout 600 wine 'C:\Pelagrim\winefloor.exe' 'C:\Games\The Sims\' \
    2>>"$OUT/driver.log" | tr -d '\r' | tee -a "$OUT/timing.txt" || status=1
  echo "load after floor: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$OUT/timing.txt"
  awk '/^launch to main window: / { startup = $5 } /^floor: / { floor = $2 }
       END { if (startup > 0 && floor > 0)
               printf "start-up / floor: %.1f (%.0f ms / %.0f ms)\n", startup / floor,
                      startup * 1000, floor * 1000 }' "$OUT/timing.txt" | tee -a "$OUT/timing.txt"
  exit $status
fi

echo "== platform layer checks"
mkdir -p "$DRIVE_C/check"
[ ${#run_as[@]} -gt 0 ] && chown -R "$WINE_USER" "$DRIVE_C/check"
cp "$CROSS/tests/wine/platform_check.exe" "$DRIVE_C/"
# Seconds or less when the machine is idle; the bound is for a loaded one.
run_platform_check() {
  local exe=$1 folder=$2 out=$3 status=0
  wine_run timeout 300 wine "$exe" "$folder" >"$out" 2>&1 || status=$?
  [ $status -eq 0 ] && return 0
  cat "$out"
  [ $status -eq 124 ] && echo "$exe did not finish within 300 s"
  return 1
}
run_platform_check 'C:\platform_check.exe' 'C:\check' "$OUT/platform_check.txt" ||
  { echo "platform checks failed"; exit 1; }
tail -1 "$OUT/platform_check.txt"
# The 64-bit build of the same layer, when it was built beside this one.
CROSS64=$(dirname "$CROSS")/win32-x64/tests/wine/platform_check.exe
if [ -f "$CROSS64" ] && [ "$CROSS64" != "$CROSS/tests/wine/platform_check.exe" ]; then
  mkdir -p "$DRIVE_C/check64"
  [ ${#run_as[@]} -gt 0 ] && chown -R "$WINE_USER" "$DRIVE_C/check64"
  cp "$CROSS64" "$DRIVE_C/platform_check64.exe"
  run_platform_check 'C:\platform_check64.exe' 'C:\check64' "$OUT/platform_check64.txt" ||
    { echo "64-bit platform checks failed"; exit 1; }
  echo "64-bit: $(tail -1 "$OUT/platform_check64.txt")"
fi

# Legacy Collection installs are found while the prefix has no game key.
source tests/wine/legacy_install.sh

echo "== sample game"
"$NATIVE/tools/samplegame/pelagrim-samplegame" "$OUT/game" >/dev/null
install_game

echo "== headless run of the same steps"
HEADLESS_C=$OUT/headless-c
mkdir -p "$HEADLESS_C/Games/The Sims" "$HEADLESS_C/Pelagrim"
cp -r "$OUT/game/." "$HEADLESS_C/Games/The Sims/"
sed "s|@DRIVE_C@|$HEADLESS_C|" tests/wine/steps.script >"$OUT/steps.script"
"$NATIVE/src/platform/headless/pelagrim-headless" "$OUT/steps.script" >"$OUT/headless.txt" || true

# Starts Pelagrim.exe in the prefix in the background.
start_pelagrim() {
  (cd "$DRIVE_C/Pelagrim" && exec "${run_as[@]}" "${wine_env[@]}" wine 'C:\Pelagrim\Pelagrim.exe' \
    >>"$OUT/pelagrim.log" 2>&1) &
  pelagrim_pid=$!
}

# Ends Pelagrim.exe when the driver left it running.
stop_pelagrim() {
  for _ in $(seq 1 60); do
    kill -0 "$pelagrim_pid" 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 "$pelagrim_pid" 2>/dev/null; then
    echo "Pelagrim.exe was still running after the driver ended; ending it"
    wine_run wineserver -k || true
  fi
  wait "$pelagrim_pid" 2>/dev/null || true
  pelagrim_pid=""
}

echo "== Pelagrim.exe under Wine, operated by winedriver.exe"
flag=$WORK/screenshot.flag
start_pelagrim
wine_run timeout 300 wine 'C:\Pelagrim\winedriver.exe' "Z:${flag//\//\\}" >"$OUT/driver.txt" 2>"$OUT/driver.log" &
driver_pid=$!
for _ in $(seq 1 1200); do
  if grep -q '^screenshot' "$OUT/driver.txt" 2>/dev/null; then
    import -display ":$display" -window root "$OUT/main-window.png"
    touch "$flag"
    break
  fi
  kill -0 "$driver_pid" 2>/dev/null || break
  sleep 0.25
done
wait "$driver_pid" || true
# The driver closes the program; if it stopped early, the program is ended.
stop_pelagrim

echo "== comparing"
python3 tests/wine/compare_runs.py "$OUT/headless.txt" "$OUT/driver.txt" \
  "$DRIVE_C/Pelagrim/Pelagrim.ini" "$HEADLESS_C/Pelagrim/Pelagrim.ini"
echo "screenshot: $OUT/main-window.png"

echo "== visual checks: every window and state, layout, colours, keyboard"
mkdir -p "$SHOTS"
[ ${#run_as[@]} -gt 0 ] && chown "$WINE_USER" "$SHOTS"
install_game
start_pelagrim
visual=0
wine_run timeout 600 wine 'C:\Pelagrim\winedriver.exe' --visual "Z:${SHOTS//\//\\}\\" \
  >"$OUT/visual.txt" 2>"$OUT/visual.log" || visual=1
stop_pelagrim
grep -E '^(FAILED|failed|visual:)' "$OUT/visual.txt" | grep -v '^FAILED' || true
grep -q '^visual: ' "$OUT/visual.txt" || { tail -5 "$OUT/visual.txt"; visual=1; }
python3 tests/wine/visual_layout.py "$OUT/visual.txt" \
  "$NATIVE/src/platform/headless/pelagrim-headless" "$HEADLESS_C" "$OUT/layout" \
  >"$OUT/layout.txt" || visual=1
grep -E '^(FAILED|layout:)' "$OUT/layout.txt" || true

echo "== the LoadingWindow during a scan of about $TIMING_FILES skin files"
rm -rf "$DRIVE_C/Games/The Sims"
"$NATIVE/tools/samplegame/pelagrim-samplegame" "$DRIVE_C/Games/The Sims" --preset healthy \
  --size "$TIMING_FILES" >"$OUT/large-game.txt"
python3 tests/wine/ansi_names_to_utf8.py "$DRIVE_C/Games/The Sims"
[ ${#run_as[@]} -gt 0 ] && chown -R "$WINE_USER" "$DRIVE_C/Games"
wine_run timeout 1500 wine 'C:\Pelagrim\winedriver.exe' --loading 'C:\Pelagrim\Pelagrim.exe' \
  "Z:${SHOTS//\//\\}\\" >"$OUT/loading.txt" 2>"$OUT/loading.log" || visual=1
grep -E '^(failed|visual:|scan)' "$OUT/loading.txt" || true
grep -q '^visual: ' "$OUT/loading.txt" || { tail -5 "$OUT/loading.txt"; visual=1; }

for shot in "$SHOTS"/*.bmp; do
  [ -e "$shot" ] && convert "$shot" "$OUT/$(basename "${shot%.bmp}").png"
done
echo "screenshots: $OUT/*.png"
[ $visual -eq 0 ] || { echo "visual checks failed (see $OUT/visual.txt, layout.txt, loading.txt)"; exit 1; }
