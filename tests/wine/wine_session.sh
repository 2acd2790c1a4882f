# The Wine session of an end-to-end step, sourced by run.sh and
# quit_at_question.sh: the plain user the programs run as (Wine ignores
# read-only files for root), a work folder that user owns wherever the
# clone is, a fresh prefix in it and an Xvfb display.
#
# Needs WINE_USER, OUT (made anew) and WORK_NAME; sets run_as, WINE_HOME,
# WORK, PREFIX, display, xvfb_pid, wine_env and wine_run, and defines
# wine_session_end for the caller's exit trap.

run_as=()
if [ "$(id -u)" -eq 0 ]; then
  id "$WINE_USER" >/dev/null 2>&1 || useradd -m -s /bin/bash "$WINE_USER"
  run_as=(runuser -u "$WINE_USER" --)
  WINE_HOME=$(getent passwd "$WINE_USER" | cut -d: -f6)
else
  WINE_HOME=$HOME
fi

rm -rf "$OUT"
mkdir -p "$OUT"
WORK=$(mktemp -d "/tmp/$WORK_NAME.XXXXXX")
[ ${#run_as[@]} -gt 0 ] && chown "$WINE_USER" "$WORK"
PREFIX=$WORK/prefix

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
xvfb_pid=$!

wine_env=(env HOME="$WINE_HOME" WINEPREFIX="$PREFIX" WINEDEBUG=-all
          WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=":$display")
wine_run() { "${run_as[@]}" "${wine_env[@]}" "$@"; }

wine_session_end() {
  wine_run wineserver -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$WORK"
}
