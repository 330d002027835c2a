#!/usr/bin/env bash
# Builds the optimised native preset and runs the raster benchmark: each operation against memcpy
# of the same bytes, with buffers inside L2 and far beyond the last-level cache. Extra arguments go
# to Google Benchmark (for example --benchmark_filter=BlendRow).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target raster_bench -j2
exec build/bench/tests/bench/raster/raster_bench "$@"
