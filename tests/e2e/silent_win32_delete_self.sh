#!/usr/bin/env bash
# "dorv.exe /d /s" in a fresh 32-bit prefix: only the x86 parts; the executable is gone soon after.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin win32

cp "$DORV_EXE" "$windows/temp/dorv copy.exe"
run_wine 1200 'C:\windows\temp\dorv copy.exe' /d /s
rc=$?
expect_eq "exit code" 0 "$rc"
check_directx "$sys32" "$DORV_STANDINS/com_server_x86.dll" 32
check_vb6 "$sys32"
expect_eq "x86 packages installed" "$(expected_products x86)" "$(sample_products 32)"
expect_eq "x64 packages installed" "" "$(sample_products 64 | grep x64)"
check_setups 32 x86 3
expect_eq "x64 setup runs" "" "$(reg_value 'HKLM\Software\Dorv Sample\Setup\vc_redist.x64.exe' RunCount 32)"
check_left_behind
for _ in $(seq 1 30); do
  [ -e "$windows/temp/dorv copy.exe" ] || break
  sleep 1
done
expect_eq "dorv.exe deleted itself" no "$([ -e "$windows/temp/dorv copy.exe" ] && echo yes || echo no)"
finish
