#!/usr/bin/env bash
# "dorv.exe /s" in a fresh 64-bit prefix where the 2019 x86 setup finds Windows Installer busy
# (1618) twice and then succeeds: it is run three times, a pause before each new attempt, every
# attempt in the log, exit code 0.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin win64

set_exit_codes '2019X86\vc_redist.x86.exe' '1618 1618 0'
set_temp 'C:\deploy temp'
expect_eq "exit code" 0 "$(run_dorv 1800 /s)"

logs=$(dated_log 'C:\deploy temp')
expect_eq "dated logs in the temporary folder" 1 "$(printf '%s' "$logs" | grep -c .)"
check_log_file "$logs"
log=$(log_text "$logs")
setup='[0-9.]+ s: "C:\\deploy temp\\Dorvtemp\\2019X86\\vc_redist\.x86\.exe" /quiet /norestart$'
expect_eq "busy attempts" 2 "$(log_count "$log" "^\[busy\]    exit 1618 \(another installation is in progress\), $setup")"
expect_eq "successful attempt" 1 "$(log_count "$log" "^\[ok\]      exit 0 \(success\), $setup")"
expect_eq "retry notes" 2 "$(log_count "$log" '^          attempt [12] of 7 found Windows Installer busy; next attempt in 30\.000 s$')"
check_log_all_ok "$(printf '%s\n' "$log" | grep -v '^..:..:..  \[busy\]')"
# 2012 and 2013 once each, 2019 three times.
check_setups 32 x86 5
check_left_behind
finish
