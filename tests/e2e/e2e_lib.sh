# Shared steps of the end-to-end tests: dorv.exe in a fresh Wine prefix.
# Needs DORV_WINE_ROOT, DORV_EXE and DORV_STANDINS (the sample stand-ins' build folder).
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../../tools/wine/prefix.sh"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect_eq() {  # expect_eq WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then fail "$1: expected '$2', got '$3'"; else echo "ok: $1 = $3"; fi
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

e2e_begin() {  # e2e_begin win64|win32
  # A display, as every Windows desktop has: windows and messages between copies need one.
  xvfb_start
  wine_prefix_new "$1"
  trap 'wine_prefix_end; xvfb_stop' EXIT
  wine_import_reg "$DORV_PAYLOAD_DIR/sample-native-overrides.reg"
  windows=$WINEPREFIX/drive_c/windows
  if [ "$1" = win64 ]; then sys32=$windows/syswow64; sys64=$windows/system32; else sys32=$windows/system32; sys64=""; fi
}

# Unix path of a Windows path inside the prefix (drive C only).
unix_path() {
  local p=${1#[Cc]:}
  printf '%s/drive_c%s\n' "$WINEPREFIX" "${p//\\//}"
}

# Runs a command inside the prefix with a time limit, so a hanging program fails the test.
run_wine() {
  local limit=$1
  shift
  timeout "$limit" wine "$@"
  local rc=$?
  wineserver -w
  return $rc
}

reg_value() {  # reg_value KEY NAME VIEW
  wine reg query "$1" /v "$2" /reg:"$3" 2>/dev/null | tr -d '\r' |
    awk -v n="$2" '$1 == n { $1 = ""; $2 = ""; sub(/^  /, ""); print }'
}
set_temp() {  # set_temp 'C:\path' : the TEMP of the prefix's user, which Wine takes from the registry
  wine reg add 'HKCU\Environment' /v TEMP /t REG_EXPAND_SZ /d "$1" /f >/dev/null 2>&1
  wine reg add 'HKCU\Environment' /v TMP /t REG_EXPAND_SZ /d "$1" /f >/dev/null 2>&1
  wineserver -w
  mkdir -p "$(unix_path "$1")"
}

# Installed sample products in a view, by display name.
sample_products() { installed_products "$1" | grep '^Dorv Sample'; }

dx_names() { "$here/dx_names.sh"; }

# The file of that name in a folder, without regard to case: copying over an existing file keeps
# the existing name's letter case, as on Windows.
file_in() {  # file_in FOLDER NAME
  find "$1" -maxdepth 1 -type f -iname "$2" -print -quit
}

# Every one of the 92 DirectX names is in FOLDER as the stand-in of the given width and is
# registered in that width's registry view.
check_directx() {  # check_directx FOLDER STANDIN VIEW
  local folder=$1 standin=$2 view=$3 missing=0 wrong=0 unregistered=0 name file registered
  registered=$(reg_values 'HKLM\Software\Dorv Sample\Registered' "$view" | tr 'A-Z' 'a-z')
  while read -r name; do
    file=$(file_in "$folder" "$name")
    if [ -z "$file" ]; then
      missing=$((missing + 1))
    elif ! cmp -s "$file" "$standin"; then
      wrong=$((wrong + 1))
    fi
    if ! grep -qx "$(printf '%s' "$name" | tr 'A-Z' 'a-z')" <<<"$registered"; then
      unregistered=$((unregistered + 1))
      echo "not registered in the $view-bit view: $name" >&2
    fi
  done < <(dx_names)
  expect_eq "DirectX names missing from $(basename "$folder")" 0 "$missing"
  expect_eq "DirectX files in $(basename "$folder") that are not the $view-bit stand-in" 0 "$wrong"
  expect_eq "DirectX names not registered in the $view-bit view" 0 "$unregistered"
}

# The sample's VB6 stand-ins (file names, any depth).
vb6_names() { find "$DORV_SAMPLE/VB6" -type f \( -iname '*.dll' -o -iname '*.ocx' \) -printf '%f\n' | sort -u; }

check_vb6() {  # check_vb6 FOLDER
  local folder=$1 missing=0 unregistered=0 registered name
  registered=$(reg_values 'HKLM\Software\Dorv Sample\Registered' 32 | tr 'A-Z' 'a-z')
  while read -r name; do
    [ -n "$(file_in "$folder" "$name")" ] || missing=$((missing + 1))
    grep -qx "$(printf '%s' "$name" | tr 'A-Z' 'a-z')" <<<"$registered" || unregistered=$((unregistered + 1))
  done < <(vb6_names)
  expect_eq "VB6 stand-ins missing from the 32-bit system folder" 0 "$missing"
  expect_eq "VB6 stand-ins not registered in the 32-bit view" 0 "$unregistered"
}

# The sample packages of one width, by display name, as the build made them.
expected_products() {  # expected_products x86|x64
  grep -h "|$1|" "$DORV_PAYLOAD_DIR/sample-table.txt" 2>/dev/null | awk -F'|' '{print $3}' | sort
}

check_setups() {  # check_setups VIEW WIDTH RUNS
  local view=$1 width=$2 runs=$3 key line
  key="HKLM\\Software\\Dorv Sample\\Setup\\vc_redist.$width.exe"
  expect_eq "runs of vc_redist.$width.exe in the $view-bit view" "0x$runs" "$(reg_value "$key" RunCount "$view")"
  line=$(reg_value "$key" CommandLine "$view")
  case "$line" in
    *'vc_redist.'$width'.exe" /quiet /norestart') echo "ok: command line $line" ;;
    *) fail "setup command line: $line" ;;
  esac
}

check_left_behind() {
  expect_eq "engine file left" "no" "$([ -e "$windows/dorvzip.dll" ] && echo yes || echo no)"
  local left
  left=$(find "$WINEPREFIX/drive_c" -maxdepth 4 -iname 'Dorvtemp' 2>/dev/null | head -1)
  expect_eq "unpack folder left" "" "$left"
}

# Makes a stand-in end with chosen exit codes: a setup program by "FOLDER\file.exe" (codes
# separated by blanks, one per run, the last staying), a COM server's registration by its file
# name (any code but 0 fails it).
set_exit_codes() {  # set_exit_codes NAME CODES
  wine reg add 'HKLM\Software\Dorv Sample\ExitCodes' /v "$1" /t REG_SZ /d "$2" /f /reg:64 >/dev/null 2>&1
}

# The run log's form: the UTF-8 mark first and Windows line ends. A copy stays in the build
# folder (e2e-logs, named after the scenario) after the prefix is gone.
check_log_file() {  # check_log_file FILE
  mkdir -p "$DORV_E2E_LOGS" && cp "$1" "$DORV_E2E_LOGS/$(basename "$0" .sh).log"
  expect_eq "run log starts with the UTF-8 mark" "efbbbf" "$(head -c 3 "$1" | od -An -tx1 | tr -d ' \n')"
  expect_eq "run log lines ending with CR LF" "$(grep -c '' "$1")" "$(grep -c $'\r$' "$1")"
}

# The run log as text, without the mark and the carriage returns.
log_text() {  # log_text FILE
  tail -c +4 "$1" | tr -d '\r'
}

# Lines of the log whose text (after the time stamp) matches an extended pattern.
log_count() {  # log_count TEXT PATTERN
  printf '%s\n' "$1" | cut -c11- | grep -cE "$2"
}

# The only dated run log below a Windows folder of the prefix.
dated_log() {  # dated_log 'C:\folder'
  find "$(unix_path "$1")" -maxdepth 1 -name 'Dorv-????????-??????.log' | head -2
}

# Every step of the log succeeded with exit 0 and the summary counts them. A "[retry]" line is
# an earlier attempt of the step on the next line, not a step of its own.
check_log_all_ok() {  # check_log_all_ok TEXT
  local steps ok
  steps=$(log_count "$1" '^\[([^r]|restart)')
  ok=$(log_count "$1" '^\[ok\]      (exit 0 \(success\)|copied), ')
  [ "$steps" -gt 0 ] || fail "no steps in the log"
  expect_eq "steps in the log ok with exit 0 (of $steps)" "$steps" "$ok"
  expect_eq "summary line" 1 "$(log_count "$1" "^Summary: $steps steps run, 0 failed; restart needed: no; cancelled: no; ended on an error: no$")"
  expect_eq "last line" "Exit code: 0" "$(printf '%s\n' "$1" | tail -n 1 | cut -c11-)"
}

# Runs dorv.exe inside the prefix with a time limit and prints its whole exit code (nothing when
# it did not end in time).
run_dorv() {  # run_dorv LIMIT ARGUMENTS...
  local limit=$1
  shift
  timeout "$limit" wine "$DORV_EXIT_STATUS" "Z:${DORV_EXE//\//\\}" "$@" | tr -d '\r'
  wineserver -w
}
