#!/usr/bin/env bash
# "dorv.exe /s" with the log at a path with blanks, in a fresh 64-bit prefix where the 2012 x86
# setup ends with 1603 and one VB6 file's registration fails: every later step still runs, the
# exit code is 1603 and the log shows both failures.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin win64

set_exit_codes '2012X86\vc_redist.x86.exe' 1603
set_exit_codes DorvSampleRuntime.dll 1
mkdir -p "$(unix_path 'C:\run logs')"
expect_eq "exit code" 1603 "$(run_dorv 1500 '/log=C:\run logs\dorv run.log' /s)"

log_file=$(unix_path 'C:\run logs\dorv run.log')
expect_eq "log at the /log= path" yes "$([ -f "$log_file" ] && echo yes || echo no)"
check_log_file "$log_file"
log=$(log_text "$log_file")
expect_eq "failed steps" 2 "$(log_count "$log" '^\[FAILED\]')"
expect_eq "failed setup" 1 "$(log_count "$log" '^\[FAILED\]  exit 1603 \(fatal error during installation\), [0-9.]+ s: "C:\\.*\\Dorvtemp\\2012X86\\vc_redist\.x86\.exe" /quiet /norestart$')"
expect_eq "failed registration" 1 "$(log_count "$log" '^\[FAILED\]  exit [1-9][0-9]*, [0-9.]+ s: cmd /c Regsvr32 /s C:\\windows\\System32\\DorvSampleRuntime\.dll$')"
expect_eq "summary line" 1 "$(log_count "$log" '^Summary: [0-9]+ steps run, 2 failed; restart needed: no; cancelled: no; ended on an error: no$')"
expect_eq "last line" "Exit code: 1603" "$(printf '%s\n' "$log" | tail -n 1 | cut -c11-)"
expect_eq "registration record of the failed file" "" "$(reg_value 'HKLM\Software\Dorv Sample\Registered' DorvSampleRuntime.dll 32)"

# The steps after both failures ran as in a good run.
check_setups 32 x86 3
check_setups 64 x64 3
check_directx "$sys32" "$DORV_STANDINS/com_server_x86.dll" 32
check_directx "$sys64" "$DORV_STANDINS/com_server_x64.dll" 64
expect_eq "x86 packages installed (32-bit view)" "$(expected_products x86)" "$(sample_products 32)"
expect_eq "x64 packages installed (64-bit view)" "$(expected_products x64)" "$(sample_products 64)"
check_left_behind
finish
