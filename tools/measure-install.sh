#!/usr/bin/env bash
# Measures one whole "dorv.exe /s" run with the sample payload in a fresh 64-bit Wine prefix: its
# wall time, and how much of it no child process of the install (cmd, msiexec, regsvr32, cacls,
# a setup program) was running, from the exec and exit times of every process strace sees.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
tools/bootstrap.sh >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$(nproc)" --target dorv >/dev/null

export DORV_WINE_ROOT=$root/build/windows/wine
. tools/wine/prefix.sh
wine_prefix_new win64
trap wine_prefix_end EXIT
wine_import_reg "$root/build/windows/payload/sample-native-overrides.reg"
trace=$(mktemp)
strace -f -q --seccomp-bpf -ttt -e trace=execve -o "$trace" \
  wine "$root/build/windows/dorv.exe" /s &
tracer=$!
# strace waits for every process it follows, the prefix's wine server among them: end the
# prefix's processes once dorv.exe has ended.
sleep 2
while pgrep -f 'dorv\.exe /s' >/dev/null; do sleep 1; done
wineserver -k || true
wait "$tracer" || true

# A child's span runs from its first exec to the end of that process. Children are the processes
# started after dorv.exe that are not Wine's own (its server and system services).
awk '
  NR == 1 { start = $2; program = $1; next }  # the traced root: wine, which becomes dorv.exe
  $3 == "+++" && $1 == program { end = $2 }
  $3 ~ /^execve\(/ && $1 != program && !($1 in seen) {
    seen[$1] = 1
    if (!/wineserver|services\.exe|winedevice|plugplay|explorer\.exe|svchost|rpcss|wineboot|winemenubuilder/) {
      begin[$1] = $2
    }
  }
  # the process (its thread-group leader, whose id the exec line shows) has ended
  $3 == "+++" && $4 == "exited" && ($1 in begin) && !($1 in finish) { finish[$1] = $2 }
  END {
    n = 0
    for (pid in begin) { if (pid in finish) { s[n] = begin[pid]; e[n] = finish[pid]; n++ } }
    # union of the spans, sorted by start
    for (i = 0; i < n; i++) for (j = i + 1; j < n; j++) if (s[j] < s[i]) {
      t = s[i]; s[i] = s[j]; s[j] = t; t = e[i]; e[i] = e[j]; e[j] = t }
    busy = 0; cs = -1; ce = -1
    for (i = 0; i < n; i++) {
      if (s[i] > ce) { if (ce > cs) busy += ce - cs; cs = s[i]; ce = e[i] }
      else if (e[i] > ce) ce = e[i]
    }
    if (ce > cs) busy += ce - cs
    wall = end - start
    printf "whole run: %.1f s wall; child processes: %d, running for %.1f s; " \
           "without a child process: %.1f s (%.0f%%)\n", wall, n, busy, wall - busy, 100 * (wall - busy) / wall
  }' "$trace"
rm -f "$trace"
