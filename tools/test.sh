#!/usr/bin/env bash
# Sets up the machine, builds both presets and runs every test, and the fuzz targets for a fixed
# budget.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

tools/bootstrap.sh

cmake --preset native
cmake --build --preset native -j"$jobs"
ctest --preset native -j"$jobs"

tools/fuzz.sh

cmake --preset windows
cmake --build --preset windows -j"$jobs"
ctest --preset windows -j"$jobs"
