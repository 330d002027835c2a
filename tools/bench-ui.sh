#!/usr/bin/env bash
# Builds the optimised native preset and runs the skin benchmarks: composing the 600 x 300 test
# form (fifteen skin controls), then the repaint of each control type with an invalid buffer and
# the glow of a 522 x 17 label. Extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
benches=(compose_bench panel_bench button_bench progress_bar_bench)
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)" --target "${benches[@]}"
for bench in "${benches[@]}"; do
  build/bench/tests/bench/skin/$bench "$@"
done
