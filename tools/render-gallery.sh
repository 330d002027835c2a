#!/usr/bin/env bash
# Renders the skin controls' state gallery on the headless backend (text shown as the recording
# renderer's cells) by building and running its native test.
#   tools/render-gallery.sh OUT.png
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUT.png" >&2; exit 2; }
out=$(realpath -m "$1")
cd "$(dirname "$0")/.."
cmake --preset native >/dev/null
cmake --build --preset native -j2 --target skin_gallery_tests
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
DORV_SCREENSHOT_DIR=$shots build/native/tests/unit/skin/skin_gallery_tests \
  --gtest_filter='GalleryForm.ProgressFillsEndWhereTheirWidthsSay' >/dev/null
mkdir -p "$(dirname "$out")"
cp "$shots/gallery.png" "$out"
echo "wrote $out"
