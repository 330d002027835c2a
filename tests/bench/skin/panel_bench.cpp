// Repaint cost of the panel, the label and the check box with an invalid buffer (parent
// background, the control's own picture, the copy into the form's picture), in the sizes the
// main window uses them, and the glow of a 522 x 17 status label alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "raster/bitmap32.h"
#include "skin/glow_text.h"
#include "skin/skin_check_box.h"
#include "skin/skin_label.h"
#include "skin/skin_panel.h"
#include "skin/skin_res_dm.h"
#include "skin/skin_stream.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"
#include "ui/picture_box.h"

namespace dorv::skin {
namespace {

const std::wstring kStatus = L"Installing Microsoft Visual C++ 2015-2022 Redistributable (x64)...";

// A 600 x 300 form over a picture, with the control at the place the main window has one.
template <typename TControlType>
struct TBench {
  TBench(std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height)
      : App(std::make_unique<ui::THeadlessBackend>()), Form(App) {
    App.Initialize();
    Form.SetBounds(0, 0, 600, 300);
    Ground.SetParent(&Form);
    Ground.SetBounds(0, 0, 600, 300);
    Ground.Picture().SetSize(600, 300);
    Ground.Picture().Clear(0xFF3DBD9Au);
    Control.SetParent(&Form);
    Control.SetBounds(Left, Top, Width, Height);
    Form.Show();
    Form.Compose();
  }
  void Repaint() {
    Control.Invalidate();
    benchmark::DoNotOptimize(Form.Compose().Bits());
  }
  ui::TApplication App;
  ui::TForm Form;
  ui::TPictureBox Ground;
  TControlType Control;
};

void LabelRepaint(benchmark::State& state) {
  TBench<TMlSkinLabel> bench(40, 229, 522, 17);
  bench.Control.SetAutoSize(false);
  bench.Control.Light().SetActive(state.range(0) != 0);
  bench.Control.SetCaption(kStatus);
  for (auto _ : state) bench.Repaint();
}

// A 68 x 17 strip of four frames, translucent at the edges like the artwork.
void UseCheckBoxStrip() {
  std::vector<raster::TColor32> pixels(68 * 17);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = (i % 17 == 0 || i % 17 == 16) ? 0x80FFFFFFu
                                              : 0xFFFFFFFFu - static_cast<raster::TColor32>(i);
  const TSkinStreamImage strip{
      L"MlSkinCheckBox", {}, raster::TDrawMode::dmBlend, "TNearestResampler", 68, 17, pixels};
  LoadBuiltInImages(WriteSkinStream(std::span(&strip, 1)));
}

void CheckBoxRepaint(benchmark::State& state) {
  UseCheckBoxStrip();
  TBench<TMlSkinCheckBox> bench(115, 86, 182, 17);
  bench.Control.Light().SetActive(state.range(0) != 0);
  bench.Control.SetChecked(true);
  bench.Control.SetCaption(L"Microsoft Visual C++ 2005");
  for (auto _ : state) bench.Repaint();
}

void PanelRepaint(benchmark::State& state) {
  TBench<TMlSkinPanel> bench(40, 34, 522, 151);
  for (auto _ : state) bench.Repaint();
}

// The blur and tint over a 522 x 17 label's rectangle, radius 1 (the default) and 2.
void GlowText522x17(benchmark::State& state) {
  raster::TBitmap32 canvas;
  canvas.SetSize(522, 17);
  canvas.Clear(0xFF3DBD9Au);
  const auto radius = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    DrawGlowText(canvas, {0, 0, 522, 17}, kStatus, 0, 0xFFFFFE, radius);
    benchmark::DoNotOptimize(canvas.Bits());
  }
}

BENCHMARK(LabelRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckBoxRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanelRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(GlowText522x17)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dorv::skin

BENCHMARK_MAIN();
