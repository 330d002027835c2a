// Repaint of the skin progress bar and scroll bar with an invalid buffer on the headless backend:
// each iteration invalidates the control and composes the form, so the buffer is rebuilt (parent
// background, track, fill or thumb, caption) and copied into the form's picture.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "skin/png_file.h"
#include "skin/skin_image_list.h"
#include "skin/skin_progress_bar.h"
#include "skin/skin_res_manager.h"
#include "skin/skin_scroll_bar.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace dorv::skin {
namespace {

// The program's own pictures for the two controls, under their skin names.
class TArt {
 public:
  TArt() {
    for (const wchar_t* name :
         {L"MlSkinBar_base", L"MlSkinBar_cur", L"MlSkinScrollbar_bkg",
          L"MlSkinScrollbar_bar_normal", L"MlSkinScrollbar_arrowup_normal",
          L"MlSkinScrollbar_arrowup_highlight", L"MlSkinScrollbar_arrowdown_normal",
          L"MlSkinScrollbar_horz_bkg", L"MlSkinScrollbar_arrowleft_highlight",
          L"MlSkinScrollbar_arrowleft_normal"}) {
      TMlSkinBitmapItem& item = FList.Bitmaps().Add();
      item.SetResID(name);
      bool hasTransparency = false;
      LoadPngFile(item.Bitmap(), std::wstring(DORV_SKIN_ART_DIR L"/") + name + L".png",
                  hasTransparency);
      item.Bitmap().SetDrawMode(raster::TDrawMode::dmBlend);
    }
    SkinResManager().SetImageList(&FList);
  }
  ~TArt() { SkinResManager().SetImageList(nullptr); }

 private:
  TMlSkinImageList FList;
};

struct TBench {
  TBench() : App(std::make_unique<ui::THeadlessBackend>()), Form(App) {
    App.Initialize();
    Form.SetBounds(0, 0, 600, 300);
  }
  void Show() {
    Form.Show();
    Form.Compose();
  }
  TArt Art;
  ui::TApplication App;
  ui::TForm Form;
};

void ProgressBarRepaint(benchmark::State& state) {
  TBench bench;
  TMlSkinProgressBar bar;
  bar.SetParent(&bench.Form);
  bar.SetBounds(40, 248, 522, 17);
  bar.SetValue(50);
  bar.Caption().SetText(L"50%");
  bar.TrackButton().SetNormal(L"MlSkinScrollbar_arrowup_normal");
  bar.TrackButton().SetVisible(state.range(0) != 0);
  bench.Show();
  for (auto _ : state) {
    bar.Invalidate();
    benchmark::DoNotOptimize(bench.Form.Compose().Bits());
  }
}

void ScrollBarRepaint(benchmark::State& state) {
  TBench bench;
  TMlSkinScrollBar bar;
  bar.SetParent(&bench.Form);
  bar.SetKind(TScrollBarKind::sbVertical);
  bar.SetBounds(562, 34, 10, 151);
  bar.SetRange(0, 299, 75, 151);
  bench.Show();
  for (auto _ : state) {
    bar.Invalidate();
    benchmark::DoNotOptimize(bench.Form.Compose().Bits());
  }
}

BENCHMARK(ProgressBarRepaint)->Arg(0)->Arg(1)->ArgName("thumb")->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollBarRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dorv::skin

BENCHMARK_MAIN();
