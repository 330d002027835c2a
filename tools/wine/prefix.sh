# Wine prefixes for tests: one template per architecture, made once per build folder and copied
# for every run, since wineboot takes far longer than a copy. Source this file.
#   DORV_WINE_ROOT  folder that holds the templates and the per-run prefixes (required)
#   DORV_WINEARCH   win64 (default) or win32

export WINEDEBUG=-all
# No Mono or Gecko installer prompts during wineboot.
export WINEDLLOVERRIDES="mscoree,mshtml="

wine_template() {
  : "${DORV_WINE_ROOT:?DORV_WINE_ROOT names the folder of the prefixes}"
  local arch=$1 template="$DORV_WINE_ROOT/template-$1"
  mkdir -p "$DORV_WINE_ROOT"
  (
    flock 9
    if [ ! -f "$template/.ready" ]; then
      rm -rf "$template"
      WINEPREFIX="$template" WINEARCH="$arch" wineboot -i >/dev/null 2>&1
      WINEPREFIX="$template" wineserver -w
      touch "$template/.ready"
    fi
  ) 9>"$DORV_WINE_ROOT/template-$arch.lock"
  printf '%s\n' "$template"
}

# Makes a fresh prefix and exports WINEPREFIX and WINEARCH for it.
wine_prefix_new() {
  local arch=${1:-${DORV_WINEARCH:-win64}} template
  template=$(wine_template "$arch")
  WINEPREFIX=$(mktemp -d "$DORV_WINE_ROOT/run-$arch.XXXXXX")
  cp -a "$template/." "$WINEPREFIX/"
  export WINEPREFIX WINEARCH=$arch
}

# Stops the prefix's wine server and removes the prefix.
wine_prefix_end() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  rm -rf "$WINEPREFIX"
  unset WINEPREFIX
}

# Starts a private X server when a test needs a display (window messages across processes).
xvfb_start() {
  local fifo display
  fifo=$(mktemp -u) && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  DORV_XVFB_PID=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$display" DORV_XVFB_PID
}

xvfb_stop() {
  [ -n "${DORV_XVFB_PID:-}" ] && kill "$DORV_XVFB_PID" 2>/dev/null && wait "$DORV_XVFB_PID" 2>/dev/null
  unset DORV_XVFB_PID
  return 0
}

# Imports a registry file into the prefix. The sample payload comes with one that makes Wine
# prefer the deployed stand-ins to its own builtin DLLs of the same names (d3dx9_43, xinput1_3,
# ...), which it would otherwise load even from the system folder, e.g. when regsvr32 registers.
wine_import_reg() {  # wine_import_reg FILE.reg
  wine regedit /S "$(winepath -w "$1")" >/dev/null 2>&1
  wineserver -w
}

# Names of the values under a registry key in one view (64 or 32), one per line.
reg_values() {  # reg_values KEY VIEW
  wine reg query "$1" /reg:"$2" 2>/dev/null | tr -d '\r' | awk 'NF >= 3 && $2 ~ /^REG_/ { print $1 }'
}

# Display names of the products installed in one registry view, sorted.
installed_products() {  # installed_products VIEW
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /reg:"$1" 2>/dev/null |
    tr -d '\r' | awk '$1 == "DisplayName" { $1 = ""; $2 = ""; sub(/^  /, ""); print }' | sort
}

# Fonts as a Windows desktop has them: Tahoma from Wine's fonts package (Wine does not find it by
# itself), and with "cjk" the CJK font the bootstrap installs standing in for the Chinese families
# the window asks for.
wine_fonts() {  # wine_fonts [cjk]
  cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  if [ "${1:-}" = cjk ]; then
    local family
    for family in 宋体 微软雅黑; do
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /t REG_SZ \
        /d 'WenQuanYi Zen Hei' /f >/dev/null 2>&1
    done
  fi
  wineserver -w
}
