#!/usr/bin/env bash
# What an install changed in the current WINEPREFIX.
#   prefix-report.sh snapshot          prints the state to compare against later
#   prefix-report.sh report BEFORE     prints files added to the system folders, installed
#                                      products and registered sample servers since BEFORE
set -euo pipefail
: "${WINEPREFIX:?}"
. "$(dirname "$0")/prefix.sh"
windows=$WINEPREFIX/drive_c/windows

system_files() {
  for dir in system32 syswow64; do
    [ -d "$windows/$dir" ] || continue
    (cd "$windows/$dir" && find . -maxdepth 1 -type f -printf "$dir/%P %s %T@\n")
  done | sort
}

products() {
  for view in 64 32; do
    installed_products "$view" | sed "s/^/$view-bit view: /"
  done
}

case "$1" in
  snapshot)
    system_files
    ;;
  report)
    before=$2
    echo "== Files new or replaced in the system folders"
    system_files | comm -13 "$before" - | awk '{print $1}' | sort |
      awk -F/ '{n[$1]++; print "  " $0} END {for (d in n) print "  (" n[d] " in " d ")"}'
    echo "== Installed products"
    products | sed 's/^/  /'
    echo "== Sample servers registered (by view)"
    for view in 64 32; do
      count=$(reg_values 'HKLM\Software\Dorv Sample\Registered' "$view" | wc -l)
      echo "  $view-bit view: $count"
    done
    echo "== Sample setup programs run"
    for view in 64 32; do
      wine reg query 'HKLM\Software\Dorv Sample\Setup' /s /reg:$view 2>/dev/null | tr -d '\r' |
        awk -v v="$view" '/CommandLine/ { $1=""; $2=""; sub(/^  /, ""); print "  " v "-bit: " $0 }'
    done
    ;;
esac
