# Wine prefixes for tests: one template per architecture, made once per build folder and copied
# for every run, since wineboot takes far longer than a copy. Source this file.
#   DORV_WINE_ROOT  folder that holds the templates and the per-run prefixes (required)
#   DORV_WINEARCH   win64 (default) or win32

export WINEDEBUG=-all
# No Mono or Gecko installer prompts during wineboot.
export WINEDLLOVERRIDES="mscoree,mshtml="

wine_template() {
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

# Wine loads its own builtin version of a system DLL it implements (d3dx9_43, xinput1_3, ...)
# even after a file of that name was copied into the system folder. For the installed files to be
# the ones that run, e.g. when regsvr32 registers them, prefer the native files of these names.
wine_prefer_native_dlls() {  # wine_prefer_native_dlls NAME.dll ...
  local reg name
  reg=$(mktemp --suffix=.reg)
  {
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]\n'
    for name in "$@"; do printf '"%s"="native,builtin"\n' "${name%.[dD][lL][lL]}"; done
  } >"$reg"
  wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1
  wineserver -w
  rm -f "$reg"
}
