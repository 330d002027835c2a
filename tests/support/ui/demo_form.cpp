/*
 * Builds a test window in code. A 600 x 300 background is computed pixel by pixel from
 * DemoBackgroundPixel, and skin buttons are placed on the form from a table, with eight more rows
 * inside List. Every button counts its clicks through its OnClick handler, and each button redraws
 * on hover changes. Controls lists them all for tests that walk every control.
 */
#include "tests/support/ui/demo_form.h"

#include <algorithm>
#include <cstdlib>

#include "raster/text.h"

namespace dorv::skin::test {

using raster::TColor32;

TDemoButton::TDemoButton() {
  // White caption text for every button.
  Font().SetColor(0xFFFFFF);
}

void TDemoButton::DrawSkin(raster::TBitmap32& Target) {
  Target.FillRectTS(0, 0, Width(), Height(), MouseInControl() ? 0x60FFFFFF : 0x30FFFFFF);
  Target.FrameRectS(0, 0, Width(), Height(), 0xFFFFFFFF);
  // A button with no caption draws only its face and frame.
  if (Caption().empty()) return;
  Target.SetFont(Font().Spec());
  Target.Textout(ClientRect(), raster::kDtCenter | raster::kDtVCenter | raster::kDtSingleLine,
                 Caption());
}

void TDemoButton::MouseEnter() {
  TMlSkinCustomControl::MouseEnter();
  // Invalidate comes after the base handler, so the repaint reads the new MouseInControl state.
  Invalidate();
}

void TDemoButton::MouseLeave() {
  TMlSkinCustomControl::MouseLeave();
  Invalidate();
}

TColor32 DemoBackgroundPixel(std::int32_t X, std::int32_t Y) {
  // Distance from the centre, 0 in the middle to 64 in the corners.
  const std::int32_t d = (std::abs(X - 300) * 64 / 300 + std::abs(Y - 150) * 64 / 150) / 2;
  // Two diagonal band indices are summed, taken mod 3 and multiplied by 3, so each pixel gets +0,
  // +3 or +6 on every channel.
  const std::int32_t facet = ((X + 2 * Y) / 90 + (X - Y + 600) / 130) % 3 * 3;
  const auto channel = [&](std::int32_t centre, std::int32_t corner) {
    // Each channel moves from its centre value towards its corner value; the clamp keeps the
    // result within 0 to 255.
    return static_cast<std::uint8_t>(
        std::clamp(centre + (corner - centre) * d / 64 + facet, 0, 255));
  };
  return raster::Color32(channel(61, 27), channel(189, 157), channel(154, 121));
}

TDemoForm::TDemoForm(ui::TApplication& Application) : Form(Application) {
  Form.SetBounds(0, 0, 600, 300);
  Form.Position = ui::TPosition::poScreenCenter;
  Form.SetText(L"Dorv");
  Background.SetParent(&Form);
  Background.Picture().SetSize(600, 300);
  for (std::int32_t y = 0; y < 300; ++y)
    for (std::int32_t x = 0; x < 600; ++x)
      Background.Picture().SetPixel(x, y, DemoBackgroundPixel(x, y));
  Background.SetBounds(0, 0, 600, 300);

  struct TPlace {
    TDemoButton* Control;
    std::int32_t Left, Top, Width, Height;
    const wchar_t* Caption;
  } places[] = {
      {&Close, 568, 8, 24, 20, L"x"},
      {&Minimise, 542, 8, 24, 20, L"-"},
      {&Setup, 212, 210, 166, 48, L"install(&i)"},
      {&Title, 10, 8, 279, 18, L"Dorv[x86/x64]"},
      {&Info, 10, 277, 471, 21, L"VB6/VC2005-2022/DX9"},
      {&Custom, 504, 277, 88, 23, L"Custom>"},
      {&List, 40, 34, 522, 151, L""},
  };
  for (const TPlace& p : places) {
    p.Control->SetParent(&Form);
    p.Control->SetBounds(p.Left, p.Top, p.Width, p.Height);
    p.Control->SetCaption(p.Caption);
    // The handler captures the control pointer, not the loop variable, so each click counts on its
    // own button.
    p.Control->OnClick = [control = p.Control](ui::TControl&) { ++control->Clicks; };
  }
  Close.SetCursor(ui::TCursor::crHandPoint);
  for (int i = 0; i < 8; ++i) {
    auto row = std::make_unique<TDemoButton>();
    row->SetParent(&List);
    // The rows form two columns, at x 35 and 239, each four rows high at y 18, 41, 64 and 87, in
    // List's coordinates.
    row->SetBounds(i < 4 ? 35 : 239, 18 + (i % 4) * 23, 182, 17);
    row->SetCaption(L"row " + std::to_wstring(i + 1));
    // The pointer stays valid when Rows grows, since only the unique_ptr moves and not the button.
    row->OnClick = [control = row.get()](ui::TControl&) { ++control->Clicks; };
    Rows.push_back(std::move(row));
  }
}

std::vector<TDemoButton*> TDemoForm::Controls() {
  // List comes before the rows, which are appended after every form-level control.
  std::vector<TDemoButton*> all{&List, &Close, &Minimise, &Setup, &Title, &Info, &Custom};
  for (auto& row : Rows) all.push_back(row.get());
  return all;
}

}  // namespace dorv::skin::test
