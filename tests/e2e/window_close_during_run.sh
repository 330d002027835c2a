#!/usr/bin/env bash
# Closing the window while the run goes on, under the account named SYSTEM on a Windows 11 with
# both setup-state values at 1 (the run starts by itself with the values lifted): the window goes
# at once, the step that runs is let finish and no further one starts, both values are 1 again,
# nothing of the unpack folder or the engine file remains, the requested self-deletion still
# happens, and the program ends with 1602 (the user cancelled).
. "$(dirname "$0")/window_lib.sh"
e2e_begin win64
wine_fonts

branding='C:\windows\Branding\Basebrd\en-US'
mkdir -p "$(unix_path "$branding")"
cp "$DORV_BRANDING_WIN11" "$(unix_path "$branding")/basebrd.dll.mui"
for value in OOBEInProgress SystemSetupInProgress; do
  wine reg add 'HKLM\SYSTEM\Setup' /v "$value" /t REG_DWORD /d 1 /f /reg:64 >/dev/null 2>&1
done
cp "$DORV_EXE" "$windows/temp/dorv.exe"
out=$(mktemp)
timeout 600 wine "$DORV_EXIT_STATUS" cmd /c 'set USERNAME=SYSTEM&& C:\windows\temp\dorv.exe' >"$out" &
pid=$!
id=$(window_id 60) || { fail "no window mapped"; finish; }
# Into the installs: past the unpacking, with the setup state lifted.
for _ in $(seq 600); do
  [ "$(reg_value 'HKLM\SYSTEM\Setup' OOBEInProgress 64)" = 0x0 ] && break
  sleep 0.2
done
expect_eq "setup state lifted during the run" 0x0 "$(reg_value 'HKLM\SYSTEM\Setup' OOBEInProgress 64)"
window_shot "$id" en/unattended-running
window_click "$id" 580 18  # close
gone=no
for _ in $(seq 30); do
  [ -z "$(xdotool search --onlyvisible --name '^Dorv$' 2>/dev/null)" ] && gone=yes && break
  sleep 0.1
done
expect_eq "window gone while the run winds down" yes "$gone"
expect_eq "program still ending its step when the window went" yes \
  "$(kill -0 "$pid" 2>/dev/null && echo yes || echo no)"
wait "$pid"
wineserver -w
expect_eq "exit code (cancelled)" 1602 "$(tr -d '\r' <"$out")"
rm -f "$out"
for value in OOBEInProgress SystemSetupInProgress; do
  expect_eq "$value after the program" 0x1 "$(reg_value 'HKLM\SYSTEM\Setup' "$value" 64)"
done
installed=$(sample_products 32 | wc -l)
[ "$installed" -lt "$(expected_products x86 | wc -l)" ] && echo "ok: the run stopped early ($installed x86 packages)" ||
  fail "every package was installed: the run did not stop"
check_left_behind
# Unattended runs ask for the self-deletion, which a cancel still schedules.
for _ in $(seq 1 30); do
  [ -e "$windows/temp/dorv.exe" ] || break
  sleep 1
done
expect_eq "dorv.exe deleted itself" no "$([ -e "$windows/temp/dorv.exe" ] && echo yes || echo no)"
finish
