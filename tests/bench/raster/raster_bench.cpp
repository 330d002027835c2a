// Throughput of the raster operations the skin runs at paint time, each against memcpy of the
// same number of bytes, at two sizes: buffers that fit in the L2 cache (the skin's real case) and
// buffers far larger than the last-level cache (memory bound). Ends with a table of the ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "raster/bitmap32.h"
#include "raster/blend.h"
#include "raster/blend_kernels.h"
#include "raster/transformation.h"

namespace dorv::raster {
namespace {

struct TSize {
  std::string Label;
  std::int32_t Width;
  std::int32_t Height;
  std::size_t Pixels() const {
    return static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height);
  }
  std::size_t Bytes() const { return Pixels() * sizeof(TColor32); }
};

std::size_t CacheBytes(int name, std::size_t fallback) {
  const long value = sysconf(name);
  return value > 0 ? static_cast<std::size_t>(value) : fallback;
}

// One buffer of a quarter of L2, so source and destination together stay well inside it; and
// one of twice the last-level cache (at least 64 MiB), so two of them are four times its size.
std::vector<TSize> Sizes() {
  const std::size_t l2 = CacheBytes(_SC_LEVEL2_CACHE_SIZE, 1 << 20);
  const std::size_t llc = CacheBytes(_SC_LEVEL3_CACHE_SIZE, 32 << 20);
  const auto rowsFor = [](std::size_t bytes, std::int32_t width) {
    return static_cast<std::int32_t>(
        std::max<std::size_t>(1, bytes / (4 * static_cast<std::size_t>(width))));
  };
  const std::size_t large = std::max<std::size_t>(std::size_t{64} << 20, 2 * llc);
  return {{"L2", 512, rowsFor(l2 / 4, 512)}, {"large", 16384, rowsFor(large, 16384)}};
}

void Randomise(TCustomBitmap32& bitmap, std::uint32_t seed) {
  std::mt19937 random(seed);
  TColor32* bits = bitmap.Bits();
  for (std::size_t i = 0;
       i < static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
       ++i) {
    bits[i] = static_cast<TColor32>(random());
  }
}

void Memcpy(benchmark::State& state, const TSize& size) {
  std::vector<TColor32> src(size.Pixels(), 0x12345678), dst(size.Pixels(), 0);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), size.Bytes());
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size.Bytes()));
}

void BlendRowBench(benchmark::State& state, const TSize& size, bool ex) {
  std::vector<TColor32> src(size.Pixels()), dst(size.Pixels());
  std::mt19937 random(1);
  for (auto& p : src) p = static_cast<TColor32>(random());
  for (auto& p : dst) p = static_cast<TColor32>(random());
  for (auto _ : state) {
    if (ex) {
      BlendRowEx(src.data(), dst.data(), dst.size(), 200);
    } else {
      BlendRow(src.data(), dst.data(), dst.size());
    }
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size.Bytes()));
  state.SetLabel(ActiveBlendKernels().Name);
}

void FillRectTSBench(benchmark::State& state, const TSize& size) {
  TBitmap32 bitmap;
  bitmap.SetSize(size.Width, size.Height);
  Randomise(bitmap, 2);
  for (auto _ : state) {
    bitmap.FillRectTS(0, 0, size.Width, size.Height, 0x80336699);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size.Bytes()));
}

// A dmBlend picture scaled by 3/2 onto the whole destination.
void StretchBlendBench(benchmark::State& state, const TSize& size) {
  TBitmap32 src, dst;
  src.SetSize(size.Width * 2 / 3, size.Height * 2 / 3);
  src.SetDrawMode(TDrawMode::dmBlend);
  Randomise(src, 3);
  dst.SetSize(size.Width, size.Height);
  Randomise(dst, 4);
  for (auto _ : state) {
    dst.Draw(dst.BoundsRect(), src.BoundsRect(), &src);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size.Bytes()));
}

// Cutting one frame out of a dmBlend strip as the skin does: a new image with the strip's
// properties, then eight renderings through an integer translation. Bytes: eight frames.
void FrameCutBench(benchmark::State& state, const TSize& size) {
  TBitmap32 strip;
  strip.SetSize(size.Width + 1, size.Height);
  strip.SetDrawMode(TDrawMode::dmBlend);
  Randomise(strip, 5);
  TAffineTransformation t;
  t.SrcRect = {1, 0, 1.0 + size.Width, static_cast<double>(size.Height)};
  t.Translate(-1, 0);
  for (auto _ : state) {
    TBitmap32 frame;
    strip.CopyPropertiesTo(frame);
    frame.SetSize(size.Width, size.Height);
    for (int pass = 0; pass < 8; ++pass) TransformBitmap(&frame, &strip, t);
    benchmark::DoNotOptimize(frame.Bits());
  }
  state.SetBytesProcessed(state.iterations() * 8 * static_cast<std::int64_t>(size.Bytes()));
}

// Prints the usual console report, then each operation's throughput as a share of memcpy's at
// the same size.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      auto it = run.counters.find("bytes_per_second");
      if (it != run.counters.end()) FRates[run.benchmark_name()] = it->second.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-22s %12s %12s %10s\n", "operation/size", "GB/s", "memcpy GB/s", "ratio");
    for (const auto& [name, rate] : FRates) {
      const std::size_t slash = name.find('/');
      if (name.compare(0, slash, "memcpy") == 0) continue;
      const auto base = FRates.find("memcpy" + name.substr(slash));
      if (base == FRates.end()) continue;
      std::printf("%-22s %12.2f %12.2f %10.2f\n", name.c_str(), rate / 1e9, base->second / 1e9,
                  rate / base->second);
    }
  }

 private:
  std::map<std::string, double> FRates;
};

}  // namespace
}  // namespace dorv::raster

int main(int argc, char** argv) {
  using namespace dorv::raster;
  for (const TSize& size : Sizes()) {
    const auto name = [&](const char* op) { return std::string(op) + "/" + size.Label; };
    benchmark::RegisterBenchmark(name("memcpy").c_str(), Memcpy, size);
    benchmark::RegisterBenchmark(name("BlendRow").c_str(), BlendRowBench, size, false);
    benchmark::RegisterBenchmark(name("BlendRowEx").c_str(), BlendRowBench, size, true);
    benchmark::RegisterBenchmark(name("FillRectTS").c_str(), FillRectTSBench, size);
    benchmark::RegisterBenchmark(name("StretchBlend").c_str(), StretchBlendBench, size);
    benchmark::RegisterBenchmark(name("FrameCut8").c_str(), FrameCutBench, size);
    std::printf("%s: %d x %d pixels, %.1f MiB per buffer\n", size.Label.c_str(), size.Width,
                size.Height, static_cast<double>(size.Bytes()) / (1 << 20));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
