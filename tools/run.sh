#!/usr/bin/env bash
# Sets up the machine, builds dorv.exe (sample payload unless configured otherwise) and runs it
# silently under Wine in a fresh 64-bit prefix, then prints what it installed where.
# usage: tools/run.sh [switches for dorv.exe, default /s]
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

tools/wine/prefix-report.sh snapshot >"$WINEPREFIX/.before"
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
