#!/usr/bin/env bash
# Sets up the machine, builds dorv.exe (sample payload unless configured otherwise) and runs it
# silently under Wine in a fresh 64-bit prefix, then prints what it installed where.
# usage: tools/run.sh [switches for dorv.exe, default /s]
#        tools/run.sh --window   dorv.exe with no argument: its window on the main page, on the
#                                caller's display (DISPLAY); without one, on a private Xvfb with a
#                                screenshot in build/windows/screenshots/run-main.png
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

tools/bootstrap.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)" --target dorv

export DORV_WINE_ROOT=$root/build/windows/wine
. tools/wine/prefix.sh
wine_prefix_new win64
trap wine_prefix_end EXIT
overrides=$root/build/windows/payload/sample-native-overrides.reg
if [ -f "$overrides" ]; then wine_import_reg "$overrides"; fi

wine_fonts
tools/wine/prefix-report.sh snapshot >"$WINEPREFIX/.before"

if [ "${1:-}" = --window ]; then
  shift
  if [ -n "${DISPLAY:-}" ]; then
    echo "Running: dorv.exe with no argument; close its window to end  (prefix $WINEPREFIX)"
    set +e
    wine "$root/build/windows/dorv.exe"
    rc=$?
    set -e
  else
    # No display: a private one, the window looked at, then closed with its close button.
    trap 'wine_prefix_end; xvfb_stop' EXIT
    xvfb_start
    wine "$root/build/windows/dorv.exe" &
    pid=$!
    id=""
    for _ in $(seq 600); do
      id=$(xdotool search --onlyvisible --name '^Dorv$' 2>/dev/null | head -1) && [ -n "$id" ] && break
      sleep 0.1
    done
    [ -n "$id" ] || { echo "no window appeared" >&2; exit 1; }
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$id")"
    mkdir -p build/windows/screenshots
    import -silent -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
      build/windows/screenshots/run-main.png
    echo "The window on its main page: build/windows/screenshots/run-main.png"
    xdotool mousemove --sync $((X + 580)) $((Y + 18)) click 1
    set +e
    wait "$pid"
    rc=$?
    set -e
  fi
  wineserver -w
  echo "dorv.exe ended with exit code $rc"
  exit $rc
fi
[ $# -gt 0 ] || set -- /s
echo "Running: dorv.exe $*  (prefix $WINEPREFIX)"
start=$(date +%s)
set +e
wine "$root/build/windows/dorv.exe" "$@"
rc=$?
set -e
wineserver -w
echo "dorv.exe ended with exit code $rc after $(( $(date +%s) - start )) s"
tools/wine/prefix-report.sh report "$WINEPREFIX/.before"
exit $rc
