#!/usr/bin/env bash
# Renders a mock of the window for reviewing the artwork: the main, custom and
# running pages stacked, composed from the committed pictures the way the
# controls compose them (frames cut with the eight blending passes, the
# progress track stretched by thirds and the fill by its end caps).
#   tools/mock-window.sh OUT.png
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUT.png" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
exec /usr/bin/python3 "$root/resources/art/render.py" --mock "$1"
