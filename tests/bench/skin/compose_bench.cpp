// Composing the 600 x 300 test form (background picture and fifteen skin controls) on the headless
// backend: with every control's buffer invalid (each rebuilt: parent background, face, caption),
// with every buffer valid (the whole picture recomposed from the buffers), and the frame with
// nothing invalid.
#include <benchmark/benchmark.h>

#include "tests/support/ui/demo_form.h"
#include "ui/headless/headless_backend.h"

namespace dorv::skin::test {
namespace {

struct TBench {
  TBench() : App(std::make_unique<ui::THeadlessBackend>()), Demo(App) {
    App.Initialize();
    Demo.Form.Show();
    Demo.Form.Compose();
  }
  ui::TApplication App;
  TDemoForm Demo;
};

void ComposeAllInvalid(benchmark::State& state) {
  TBench bench;
  const auto controls = bench.Demo.Controls();
  for (auto _ : state) {
    for (TDemoButton* control : controls) control->Invalidate();
    benchmark::DoNotOptimize(bench.Demo.Form.Compose().Bits());
  }
  state.counters["controls"] = static_cast<double>(controls.size());
}

void ComposeAllValid(benchmark::State& state) {
  TBench bench;
  for (auto _ : state) {
    bench.Demo.Form.InvalidateRect(bench.Demo.Form.ClientRect());
    benchmark::DoNotOptimize(bench.Demo.Form.Compose().Bits());
  }
}

void ComposeNothingInvalid(benchmark::State& state) {
  TBench bench;
  for (auto _ : state) benchmark::DoNotOptimize(bench.Demo.Form.Compose().Bits());
}

BENCHMARK(ComposeAllInvalid)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeAllValid)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeNothingInvalid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dorv::skin::test

BENCHMARK_MAIN();
