#!/usr/bin/env bash
# Re-renders every skin image (resources/skin/png) and both window pictures
# (resources/window) from the drawing sources in resources/art.
#   tools/render-art.sh                 render everything
#   tools/render-art.sh --sheet OUT.png contact sheet of every picture, labelled
# Needs rsvg-convert, python3-numpy and python3-pil (tools/bootstrap.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec /usr/bin/python3 "$root/resources/art/render.py" "$@"
