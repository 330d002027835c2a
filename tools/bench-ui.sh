#!/usr/bin/env bash
# Builds the optimised native preset and runs the form composition benchmark (600 x 300 test form,
# fifteen skin controls). Extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target compose_bench -j2
exec build/bench/tests/bench/skin/compose_bench "$@"
