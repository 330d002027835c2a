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
start=$(date +%s.%N)
strace -f -qq --seccomp-bpf -ttt -e trace=execve,exit_group -o "$trace" \
  wine "$root/build/windows/dorv.exe" /s || true
wineserver -w
end=$(date +%s.%N)

# A child's span runs from the exec that names its program to the exit of that process.
awk -v start="$start" -v end="$end" '
  $3 ~ /^execve\(/ && $0 ~ /(cmd|msiexec|regsvr32|cacls|vc_redist\.x(86|64))\.exe/ && !($1 in begin) {
    begin[$1] = $2
  }
  $3 ~ /^exit_group\(/ && ($1 in begin) && !($1 in finish) { finish[$1] = $2 }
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
