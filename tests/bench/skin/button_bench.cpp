// Repainting a skin button whose buffer is invalid, on the headless backend with the built-in
// pictures: the parent's background, the state's frame (copied 1:1, or stretched with fixed
// corners), the caption, and the copy into the form's picture. The main window's action and close
// buttons, and a stretched action button.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "skin/skin_button.h"
#include "skin/skin_res_dm.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace dorv::skin::test {
namespace {

void LoadBuiltInPictures() {
  std::ifstream file(DORV_SKIN_STREAM_FILE, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  LoadBuiltInImages(std::as_bytes(std::span(bytes)));
}

struct TCase {
  const wchar_t* Image;
  std::int32_t Width, Height;
  const wchar_t* Caption;
};

constexpr TCase kCases[] = {
    {L"btn", 166, 48, L"立即安装(&I)"},
    {L"关闭", 24, 20, L""},
    {L"btn", 332, 96, L"立即安装(&I)"},
};

void RepaintInvalidButton(benchmark::State& state) {
  LoadBuiltInPictures();
  const TCase& c = kCases[state.range(0)];
  ui::TApplication app(std::make_unique<ui::THeadlessBackend>());
  app.Initialize();
  ui::TForm form(app);
  form.SetBounds(0, 0, 600, 300);
  TMlSkinButton button;
  button.SetParent(&form);
  button.SetBounds(200, 100, c.Width, c.Height);
  button.SetCaption(c.Caption);
  button.Font().SetHeight(15);
  TPngPictures& pictures = button.Pictures();
  pictures.SetImage(c.Image);
  pictures.SetCount(4);
  form.Show();
  form.Compose();
  for (auto _ : state) {
    button.Invalidate();
    benchmark::DoNotOptimize(form.Compose().Bits());
  }
  state.counters["pixels"] = static_cast<double>(c.Width * c.Height);
}

BENCHMARK(RepaintInvalidButton)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dorv::skin::test

BENCHMARK_MAIN();
