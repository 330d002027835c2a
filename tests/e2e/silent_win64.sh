#!/usr/bin/env bash
# "dorv.exe /s" in a fresh 64-bit prefix: every x86 and x64 part installed exactly once (a second
# copy started meanwhile installs nothing), nothing left behind, and one log in the temporary
# folder listing every step with exit 0. No window of the program ever maps.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin win64
set_temp 'C:\deploy temp'

timeout 1500 wine "$DORV_EXE" /s &
first=$!
# No window of the program ever maps during a silent run.
mapped=$(mktemp)
(while kill -0 "$first" 2>/dev/null; do
  xdotool search --onlyvisible --name '^Dorv$' >>"$mapped" 2>/dev/null
  sleep 0.2
done) &
watcher=$!
# A second copy while the first installs: it hands over and ends without a run of its own.
sleep 8
timeout 120 wine "$DORV_EXE" /s
expect_eq "exit code of a second copy" 0 "$?"
expect_eq "first copy still running when the second ended" yes "$(kill -0 "$first" 2>/dev/null && echo yes || echo no)"
wait "$first"
rc=$?
wait "$watcher"
wineserver -w
expect_eq "windows mapped during the silent run" "" "$(sort -u "$mapped")"
rm -f "$mapped"

expect_eq "exit code" 0 "$rc"
check_directx "$sys32" "$DORV_STANDINS/com_server_x86.dll" 32
check_directx "$sys64" "$DORV_STANDINS/com_server_x64.dll" 64
check_vb6 "$sys32"
expect_eq "x86 packages installed (32-bit view)" "$(expected_products x86)" "$(sample_products 32)"
expect_eq "x64 packages installed (64-bit view)" "$(expected_products x64)" "$(sample_products 64)"
check_setups 32 x86 3
check_setups 64 x64 3
check_left_behind
logs=$(dated_log 'C:\deploy temp')
expect_eq "dated logs in the temporary folder (the second copy writes none)" 1 "$(printf '%s' "$logs" | grep -c .)"
check_log_file "$logs"
log=$(log_text "$logs")
check_log_all_ok "$log"
expect_eq "log header" 1 "$(log_count "$log" '^Dorv [0-9.]+ run log, started [0-9-]+ [0-9:]+$')"
expect_eq "run mode" 1 "$(log_count "$log" '^Run mode: no window, the run starts at once; ends after the run; deletes itself: no; unattended: no$')"
expect_eq "probes" 1 "$(log_count "$log" '^Windows: 64-bit: yes; major version: [0-9]+; product name: .*; pre-installation environment: no$')"
expect_eq "unpacking" 1 "$(log_count "$log" '^Unpacked [1-9][0-9]* bytes in [0-9.]+ s$')"
# Every registration is a step of its own: the VB6 files and both widths of the DirectX names.
expect_eq "registrations in the log" "$((184 + $(vb6_names | wc -l)))" "$(log_count "$log" '^\[ok\]      exit 0 \(success\), [0-9.]+ s: cmd /c Regsvr32 /s C:\\windows\\System32\\')"
expect_eq "dorv.exe kept" yes "$([ -f "$DORV_EXE" ] && echo yes || echo no)"
finish
