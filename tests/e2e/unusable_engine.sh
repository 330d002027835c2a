#!/usr/bin/env bash
# An unusable engine file already at %windir%\dorvzip.dll: the run ends by the error with exit
# code 1603 and the reason in the log, no install step runs, and the unpack folder is cleaned up
# at the end.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin win64

printf 'not an engine' >"$windows/dorvzip.dll"
set_temp 'C:\tmp'
mkdir -p "$(unix_path 'C:\tmp\Dorvtemp\VB6')"
printf 'left from an earlier run' >"$(unix_path 'C:\tmp\Dorvtemp\VB6\stale.dll')"
expect_eq "exit code" 1603 "$(run_dorv 300 /s)"
logs=$(dated_log 'C:\tmp')
check_log_file "$logs"
log=$(log_text "$logs")
expect_eq "steps in the log" 0 "$(log_count "$log" '^\[')"
expect_eq "error in the log" 1 "$(log_count "$log" '^The run ended on an error: .+')"
expect_eq "summary line" 1 "$(log_count "$log" '^Summary: 0 steps run, 0 failed; restart needed: no; cancelled: no; ended on an error: yes$')"
expect_eq "last line" "Exit code: 1603" "$(printf '%s\n' "$log" | tail -n 1 | cut -c11-)"
expect_eq "engine file removed by the end-of-program clean-up" no \
  "$([ -e "$windows/dorvzip.dll" ] && echo yes || echo no)"
expect_eq "unpack folder removed at the end" no \
  "$([ -e "$(unix_path 'C:\tmp\Dorvtemp')" ] && echo yes || echo no)"
expect_eq "packages installed" "" "$(sample_products 32; sample_products 64)"
expect_eq "sample servers registered" "" "$(reg_values 'HKLM\Software\Dorv Sample\Registered' 32)"
check_left_behind
finish
