#!/usr/bin/env bash
# Benchmarks payload unpacking in the optimised build (bench preset): wall time of UnpackPayload
# against "7zz x" of the same archive into an empty folder (runs alternate, medians compared), and
# the peak heap of a process that unpacks it (heaptrack) against the archive's dictionary size.
# The archive is made once into build/bench/payload-bench.
# usage: tools/bench-unpack.sh [repetitions, default 7]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
repetitions=${1:-7}
engine=/usr/lib/p7zip/7z.so
work=$root/build/bench/payload-bench
bin=$root/build/bench/tests/bench/payload

cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target payload_bench payload_unpack_tool >/dev/null
archive=$work/payload.7z
if [ ! -f "$archive" ]; then
  echo "making the benchmark archive (once) ..."
  tests/fixtures/payload/make-bench-archive.sh "$archive"
fi

# Peak heap in bytes from a heaptrack profile (heaptrack prints SI units).
peak_heap() {
  heaptrack_print "$1" 2>/dev/null | awk '/^peak heap memory consumption:/ {
    v = $5; unit = substr(v, length(v)); n = substr(v, 1, length(v) - 1)
    f = (unit == "K") ? 1e3 : (unit == "M") ? 1e6 : (unit == "G") ? 1e9 : 1
    if (unit ~ /[0-9]/) n = v
    printf "%.0f\n", n * f }'
}

# The dictionary of the archive's LZMA2 coder, in bytes ("LZMA2:24" is 2^24, "LZMA2:1536k").
dictionary() {
  # awk reads to the end: leaving early would break the pipe under pipefail.
  7zz l -slt -pquden482 "$1" | awk -F'LZMA2:' '/^Method = .*LZMA2:/ && !done {
    split($2, parts, " "); d = parts[1]; done = 1
    if (d ~ /k$/) { print substr(d, 1, length(d) - 1) * 1024 }
    else if (d ~ /m$/) { print substr(d, 1, length(d) - 1) * 1048576 }
    else { print 2 ^ d } }'
}

mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB (%.2f MiB)", b / 1e6, b / 1048576 }'; }

echo "== $archive, $(mb "$(stat -c %s "$archive")")"
rm -rf "$work/run" "$work/heap"
mkdir -p "$work/run" "$work/heap/ours" "$work/heap/7zz"
timing=$("$bin/payload_bench" "$archive" "$engine" "$work/run" --benchmark_color=false \
  --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true | tee /dev/stderr | tail -1)

heaptrack -o "$work/heap/ours.profile" "$bin/payload_unpack_tool" "$archive" "$engine" \
  "$work/heap/ours" >/dev/null 2>&1
heaptrack -o "$work/heap/7zz.profile" "$(command -v 7zz)" x -y -bso0 -bsp0 -pquden482 \
  -o"$work/heap/7zz" "$archive" >/dev/null 2>&1
ours=$(peak_heap "$work/heap/ours.profile.zst")
theirs=$(peak_heap "$work/heap/7zz.profile.zst")
dict=$(dictionary "$archive")
rm -rf "$work/run" "$work/heap"

echo
echo "$timing"
echo "peak heap: UnpackPayload $(mb "$ours"), 7zz x $(mb "$theirs"), dictionary $(mb "$dict")"
echo "UnpackPayload peak heap minus dictionary: $(mb $((ours - dict)))"
