#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target for a fixed budget (about 2.5 minutes in all),
# starting from its seed corpus in tests/fuzz/corpus/<target>/. New inputs and any crash, leak,
# out-of-memory or hang artifact stay in build/fuzz; a finding fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"

# Seconds per target.
declare -A budget=([raster_ops_fuzzer]=60 [png_fuzzer]=45 [skin_stream_fuzzer]=45)

cd build/fuzz
mkdir -p artifacts
for target in raster_ops_fuzzer png_fuzzer skin_stream_fuzzer; do
  rm -rf "work/$target"
  mkdir -p "work/$target"
  echo "fuzz: $target for ${budget[$target]} s"
  # The first corpus folder receives new inputs: the one in the build folder.
  "tests/fuzz/$target" -max_total_time="${budget[$target]}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="artifacts/$target-" \
    "work/$target" "$root/tests/fuzz/corpus/$target" 2>"work/$target.log" ||
    { tail -n 60 "work/$target.log"; echo "fuzz: $target found a problem (build/fuzz/artifacts)"; exit 1; }
  grep -E '^stat::number_of_executed_units' "work/$target.log" || true
done
echo "fuzz: nothing found"
