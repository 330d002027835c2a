#!/usr/bin/env bash
# Under the account named SYSTEM on a Windows 11 (a branding module says so), with both
# setup-state values at 1 and a temporary folder whose path has blanks: the run starts by itself,
# the setup programs see 0 during the run, both values are 1 again afterwards, and the
# executable deletes itself. The run log lands in that account's temporary folder and tells
# what the setup-state guard lifted and restored.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin win64

branding='C:\windows\Branding\Basebrd\en-US'
mkdir -p "$(unix_path "$branding")"
cp "$DORV_BRANDING_WIN11" "$(unix_path "$branding")/basebrd.dll.mui"
for value in OOBEInProgress SystemSetupInProgress; do
  wine reg add 'HKLM\SYSTEM\Setup' /v "$value" /t REG_DWORD /d 1 /f /reg:64 >/dev/null 2>&1
done
set_temp 'C:\temp folder with blanks'
cp "$DORV_EXE" "$windows/temp/dorv.exe"

run_wine 1500 cmd /c 'set USERNAME=SYSTEM&& C:\windows\temp\dorv.exe'
rc=$?
expect_eq "exit code" 0 "$rc"
for view in 32 64; do
  width=$([ $view = 32 ] && echo x86 || echo x64)
  key="HKLM\\Software\\Dorv Sample\\Setup\\vc_redist.$width.exe"
  expect_eq "OOBEInProgress seen by the $width setup" 0 "$(reg_value "$key" OOBEInProgress $view)"
  expect_eq "SystemSetupInProgress seen by the $width setup" 0 "$(reg_value "$key" SystemSetupInProgress $view)"
  case "$(reg_value "$key" CommandLine $view)" in
    '"C:\temp folder with blanks\Dorvtemp\2019'*) echo "ok: quoted setup path with blanks" ;;
    *) fail "setup command line $(reg_value "$key" CommandLine $view)" ;;
  esac
done
for value in OOBEInProgress SystemSetupInProgress; do
  expect_eq "$value after the run" 0x1 "$(reg_value 'HKLM\SYSTEM\Setup' "$value" 64)"
done
expect_eq "x86 packages installed" "$(expected_products x86)" "$(sample_products 32)"
expect_eq "x64 packages installed" "$(expected_products x64)" "$(sample_products 64)"
check_directx "$sys64" "$DORV_STANDINS/com_server_x64.dll" 64
expect_eq "unpack folder left" no "$([ -e "$(unix_path 'C:\temp folder with blanks\Dorvtemp')" ] && echo yes || echo no)"
for _ in $(seq 1 30); do
  [ -e "$windows/temp/dorv.exe" ] || break
  sleep 1
done
logs=$(dated_log 'C:\temp folder with blanks')
expect_eq "dated logs in the account's temporary folder" 1 "$(printf '%s' "$logs" | grep -c .)"
check_log_file "$logs"
log=$(log_text "$logs")
check_log_all_ok "$log"
expect_eq "account" 1 "$(log_count "$log" '^Account: SYSTEM; locale: 0x[0-9A-F]{4} \((English|Chinese)\)$')"
expect_eq "product name" 1 "$(log_count "$log" '; product name: Windows 11;')"
expect_eq "setup state found" 1 "$(log_count "$log" '^Setup state before lifting: OOBEInProgress 1, SystemSetupInProgress 1$')"
expect_eq "setup state lifted" 1 "$(log_count "$log" '^Setup state lifted: OOBEInProgress 0, SystemSetupInProgress 0$')"
expect_eq "setup state restored" 1 "$(log_count "$log" '^Setup state restored: OOBEInProgress 1, SystemSetupInProgress 1$')"
expect_eq "self-deletion" 1 "$(log_count "$log" '^Self-deletion scheduled\.$')"
expect_eq "dorv.exe deleted itself (unattended)" no "$([ -e "$windows/temp/dorv.exe" ] && echo yes || echo no)"
finish
