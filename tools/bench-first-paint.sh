#!/usr/bin/env bash
# Time from process start to the first painted window under Wine with Xvfb: dorv.exe (no
# argument: the main page) against a minimal Win32 program that opens one window of the same
# size, in the same warm 64-bit prefix. A run ends when the window is mapped and a pixel of its
# picture shows the expected colour. Prints each time and the medians.
#   tools/bench-first-paint.sh [RUNS]     (default 7; needs the windows preset built)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
build=build/windows
export DORV_WINE_ROOT=$PWD/$build/wine
. tools/wine/prefix.sh

now_ms() { date +%s%3N; }

# The pixel at window coordinates X,Y as RRGGBB, or nothing while the window is not mapped.
window_pixel() {  # window_pixel TITLE X Y
  local id geometry left top
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || return 0
  [ -n "$id" ] || return 0
  geometry=$(xdotool getwindowgeometry --shell "$id") || return 0
  left=$(sed -n 's/^X=//p' <<<"$geometry")
  top=$(sed -n 's/^Y=//p' <<<"$geometry")
  import -silent -window root -crop "1x1+$((left + $2))+$((top + $3))" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F'
}

# Milliseconds from start to the expected pixel; 'timeout' after 30 s.
first_paint() {  # first_paint EXE TITLE X Y RRGGBB
  local start pid pixel
  start=$(now_ms)
  wine "$1" >/dev/null 2>&1 &
  pid=$!
  while :; do
    pixel=$(window_pixel "$2" "$3" "$4")
    if [ "$pixel" = "$5" ]; then
      echo $(($(now_ms) - start))
      break
    fi
    if [ $(($(now_ms) - start)) -gt 30000 ]; then
      echo timeout
      break
    fi
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # Let the program's processes end before the next run.
  sleep 1
}

median() { sort -n | awk '{ a[NR] = $1 } END { if (NR) print a[int((NR + 1) / 2)] }'; }

background_pixel=$(convert resources/window/background.png -crop 1x1+20+150 -depth 8 txt:- |
  sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F')

xvfb_start
wine_prefix_new win64
trap 'wine_prefix_end; xvfb_stop' EXIT
# A warm prefix: the wine server and its services stay up, as on a desktop that is already on.
wineserver -p
first_paint "$build/tests/e2e/first_window.exe" "First window" 300 150 3DBD9A >/dev/null

reference=()
product=()
for _ in $(seq "$runs"); do
  reference+=("$(first_paint "$build/tests/e2e/first_window.exe" "First window" 300 150 3DBD9A)")
  product+=("$(first_paint "$build/dorv.exe" "Dorv" 20 150 "$background_pixel")")
done
echo "minimal window (ms): ${reference[*]}"
echo "dorv.exe (ms):       ${product[*]}"
ref=$(printf '%s\n' "${reference[@]}" | { grep -v timeout || true; } | median)
prod=$(printf '%s\n' "${product[@]}" | { grep -v timeout || true; } | median)
echo "median: minimal ${ref:-none} ms, dorv.exe ${prod:-none} ms"
if [ -n "$ref" ] && [ -n "$prod" ]; then
  awk -v a="$prod" -v b="$ref" 'BEGIN { printf "ratio: %.2f\n", a / b }'
fi
