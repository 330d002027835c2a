#!/usr/bin/env bash
# "dorv.exe /s" in a fresh 64-bit prefix: every x86 and x64 part installed exactly once (a second
# copy started meanwhile installs nothing), nothing left behind.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin win64

timeout 1500 wine "$DORV_EXE" /s &
first=$!
# A second copy while the first installs: it hands over and ends without a run of its own.
sleep 8
timeout 120 wine "$DORV_EXE" /s
expect_eq "exit code of a second copy" 0 "$?"
expect_eq "first copy still running when the second ended" yes "$(kill -0 "$first" 2>/dev/null && echo yes || echo no)"
wait "$first"
rc=$?
wineserver -w

expect_eq "exit code" 0 "$rc"
check_directx "$sys32" "$DORV_STANDINS/com_server_x86.dll" 32
check_directx "$sys64" "$DORV_STANDINS/com_server_x64.dll" 64
check_vb6 "$sys32"
expect_eq "x86 packages installed (32-bit view)" "$(expected_products x86)" "$(sample_products 32)"
expect_eq "x64 packages installed (64-bit view)" "$(expected_products x64)" "$(sample_products 64)"
check_setups 32 x86 3
check_setups 64 x64 3
check_left_behind
expect_eq "dorv.exe kept" yes "$([ -f "$DORV_EXE" ] && echo yes || echo no)"
finish
