#!/usr/bin/env bash
# "dorv.exe /s" in a fresh 64-bit prefix where the 2013 x64 setup asks for a restart (3010):
# exit code 3010, the log in the temporary folder says so.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin win64

set_exit_codes '2013X64\vc_redist.x64.exe' 3010
set_temp 'C:\deploy temp'
expect_eq "exit code" 3010 "$(run_dorv 1500 /s)"

logs=$(dated_log 'C:\deploy temp')
expect_eq "dated logs in the temporary folder" 1 "$(printf '%s' "$logs" | grep -c .)"
check_log_file "$logs"
log=$(log_text "$logs")
expect_eq "failed steps" 0 "$(log_count "$log" '^\[FAILED\]')"
expect_eq "restart step" 1 "$(log_count "$log" '^\[restart\] exit 3010 \(success, restart needed\), [0-9.]+ s: "C:\\deploy temp\\Dorvtemp\\2013X64\\vc_redist\.x64\.exe" /quiet /norestart$')"
expect_eq "summary line" 1 "$(log_count "$log" '^Summary: [0-9]+ steps run, 0 failed; restart needed: yes; cancelled: no; ended on an error: no$')"
expect_eq "last line" "Exit code: 3010" "$(printf '%s\n' "$log" | tail -n 1 | cut -c11-)"
check_setups 64 x64 3
check_left_behind
finish
