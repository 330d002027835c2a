// Repainting a skin button whose buffer is invalid, on the headless backend with the built-in
// pictures (read from their PNG files): the parent's background, the state's frame (copied 1:1, or
// stretched with fixed corners), the caption, and the copy into the form's picture. The main
// window's action and close buttons, and a stretched action button.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "skin/skin_button.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace dorv::skin::test {
namespace {

struct TCase {
  const wchar_t* Image;
  std::int32_t Width, Height;
  const wchar_t* Caption;
};

constexpr TCase kCases[] = {
    {L"btn.png", 166, 48, L"立即安装(&I)"},
    {L"close.png", 24, 20, L""},
    {L"btn.png", 332, 96, L"立即安装(&I)"},
};

void RepaintInvalidButton(benchmark::State& state) {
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
  pictures.SetImage(std::filesystem::path(DORV_SKIN_PNG_DIR).append(c.Image).wstring());
  pictures.SetCount(4);
  if (pictures.SourceImage() == nullptr) {
    state.SkipWithError("the picture file is missing");
    return;
  }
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
