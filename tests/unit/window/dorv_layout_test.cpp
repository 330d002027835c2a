// The window built from its layout: every element's place, texts in both languages, fonts with and
// without the preferred family, cursor, tab order and visibility at start.

#include <gtest/gtest.h>

#include "tests/unit/window/window_fixture.h"
#include "ui/win_control.h"

namespace dorv::window::test {
namespace {

// TColor holds red in its low byte and blue in its high byte, which is why the yellow and green
// below are written in this form.
constexpr raster::TColor kWhite = 0xFFFFFF;
constexpr raster::TColor kYellow = 0x00FFFF;  // RGB 255, 255, 0
constexpr raster::TColor kGreen = 0x008000;   // RGB 0, 128, 0

// One row per element: its place is given relative to its parent, its two texts are the Chinese
// and English captions, TabOrder is its index in its parent's tab list, and a null FontName skips
// every font check.
struct TExpected {
  const wchar_t* Name;
  const wchar_t* Parent;
  int Left, Top, Width, Height;
  bool Visible;
  const wchar_t* Chinese;
  const wchar_t* English;
  const wchar_t* FontName;
  int FontHeight;
  raster::TColor FontColor;
  bool Hand;
  int TabOrder;  // -1: not in the tab order
};

const wchar_t* const kTitleZh = L"软件运行库Dorv_3.5[x86/x64] - dorv.example";
const wchar_t* const kTitleEn = L"Dorv[x86/x64] - dorv.example";
const wchar_t* const kInfo = L"VB6/VC2005/VC2008/VC2010/VC2012/VC2013/VC2015-2022/DX9";

// Written down from the window's design, independently of the layout table.
const TExpected kElements[] = {
    {L"Pic_bg", L"Dorv", 0, 0, 600, 300, true, L"", L"", nullptr, 0, 0, false, -1},
    {L"Pic_Logo", L"Dorv", 149, 55, 288, 118, true, L"", L"", nullptr, 0, 0, false, -1},
    {L"Btn_Close", L"Dorv", 568, 8, 24, 20, true, L"", L"", L"Tahoma", 11, raster::clWindowText,
     true, 0},
    {L"Pro_Run", L"Dorv", 40, 248, 522, 17, false, L"", L"", L"Tahoma", 11, raster::clWindowText,
     false, -1},
    {L"Lab_Run", L"Dorv", 40, 229, 522, 17, false, L"正在提取资源,请稍候...",
     L"正在提取资源,请稍候...", L"Tahoma", 11, kWhite, false, -1},
    {L"Btn_mi", L"Dorv", 542, 8, 24, 20, true, L"", L"", L"Tahoma", 11, raster::clWindowText, true,
     3},
    {L"Btn_Setup", L"Dorv", 212, 210, 166, 48, true, L"立即安装(&I)", L"install(&i)", L"宋体", 15,
     kGreen, true, 4},
    {L"Lab_title", L"Dorv", 10, 8, 279, 18, true, kTitleZh, kTitleEn, L"Tahoma", 11, kWhite, false,
     -1},
    {L"Lab_kuinfo", L"Dorv", 10, 277, 471, 21, true, kInfo, kInfo, L"Tahoma", 11, kWhite, false,
     -1},
    {L"Lab_diy", L"Dorv", 504, 277, 88, 23, true, L"自定义安装>", L"Custom install>", L"Tahoma", 11,
     kWhite, true, -1},
    {L"Kulists", L"Dorv", 40, 34, 522, 151, false, L"", L"", nullptr, 0, 0, false, 8},
    {L"Cb_vb6", L"Kulists", 279, 98, 174, 17, true, L"Visual Basic Virtual Machine 6",
     L"Visual Basic Virtual Machine 6", L"Tahoma", 11, kWhite, false, 0},
    {L"Cb_vc2005", L"Kulists", 75, 52, 182, 17, true, L"Microsoft Visual C++ 2005",
     L"Microsoft Visual C++ 2005", L"Tahoma", 11, kWhite, false, 1},
    {L"Cb_vc2008", L"Kulists", 75, 75, 182, 17, true, L"Microsoft Visual C++ 2008",
     L"Microsoft Visual C++ 2008", L"Tahoma", 11, kWhite, false, 2},
    {L"Cb_vc2010", L"Kulists", 75, 98, 182, 17, true, L"Microsoft Visual C++ 2010",
     L"Microsoft Visual C++ 2010", L"Tahoma", 11, kWhite, false, 3},
    {L"Cb_vc2012", L"Kulists", 75, 121, 182, 17, true, L"Microsoft Visual C++ 2012",
     L"Microsoft Visual C++ 2012", L"Tahoma", 11, kWhite, false, 4},
    {L"Cb_vc2013", L"Kulists", 279, 52, 182, 17, true, L"Microsoft Visual C++ 2013",
     L"Microsoft Visual C++ 2013", L"Tahoma", 11, kWhite, false, 5},
    {L"Cb_vc2019", L"Kulists", 279, 75, 182, 17, true, L"Microsoft Visual C++ 2015-2022",
     L"Microsoft Visual C++ 2015-2022", L"Tahoma", 11, kWhite, false, 6},
    {L"Cb_dc9", L"Kulists", 279, 121, 182, 17, true, L"DirectX9.0C", L"DirectX9.0C", L"Tahoma", 11,
     kWhite, false, 7},
    {L"Lab_Back", L"Dorv", 542, 277, 50, 23, false, L"<返回", L"<Return", L"Tahoma", 11, kWhite,
     true, -1},
    {L"Btn_End", L"Dorv", 212, 210, 166, 48, false, L"完成(&E)", L"OK(&K)", L"宋体", 15, kGreen,
     true, 10},
    {L"Lab_error", L"Dorv", 40, 185, 522, 17, true, L"", L"", L"Tahoma", 11, kYellow, false, -1},
};

// These name prefixes decide which elements are expected to switch to the preferred family.
bool IsLabel(const wchar_t* name) {
  return std::wstring_view(name).starts_with(L"Lab_");
}
bool IsButton(const wchar_t* name) {
  return std::wstring_view(name).starts_with(L"Btn_");
}

// Order: each later element lies above the earlier ones of its parent.
TEST(DorvLayout, ElementsInCreationOrderWithTheirPlaces) {
  TWindowFixture f;
  f.Create();
  std::vector<std::wstring> created;
  for (const TExpected& e : kElements) {
    SCOPED_TRACE(e.Name);
    ui::TControl& control = f.Element(e.Name);
    EXPECT_EQ(control.Parent()->Name, e.Parent);
    // The right and bottom edges are the place plus the size; for example, Btn_Close gives {568,
    // 8, 592, 28}.
    EXPECT_EQ(control.BoundsRect(),
              (raster::TRect{e.Left, e.Top, e.Left + e.Width, e.Top + e.Height}));
    EXPECT_EQ(control.Visible(), e.Visible);
    EXPECT_EQ(control.Cursor(), e.Hand ? ui::TCursor::crHandPoint : ui::TCursor::crDefault);
    if (e.TabOrder >= 0) {
      // Only windowed controls take part in the tab order, so a non-negative TabOrder on any other
      // control fails this assertion.
      auto* windowed = dynamic_cast<ui::TWinControl*>(&control);
      ASSERT_NE(windowed, nullptr);
      const auto list = windowed->Parent()->TabList();
      // The index is counted in the parent's list, so the check boxes are numbered 0 to 7 within
      // Kulists. A control missing from the list yields the list's size.
      const auto position = std::find(list.begin(), list.end(), windowed) - list.begin();
      EXPECT_EQ(position, e.TabOrder);
    }
    created.push_back(e.Name);
  }
  EXPECT_EQ(f.Form.Width(), 600);
  EXPECT_EQ(f.Form.Height(), 300);
  EXPECT_EQ(f.Form.Text(), L"Dorv");
  // Placed in the middle of the desktop when first shown.
  const raster::TRect area = ui::THeadlessBackend::kDefaultWorkArea;
  // The window is centred: a work area W pixels wide places the window at (W - 600) / 2.
  EXPECT_EQ(f.Form.Left(), (area.Width() - 600) / 2);
  EXPECT_EQ(f.Form.Top(), (area.Height() - 300) / 2);
  // Later elements lie above earlier ones: the logo is found over the background, a check box
  // over the list.
  f.Click(L"Lab_diy");
  // Showing the custom page makes Kulists visible. The point lies 5 px inside Cb_vc2005 in form
  // coordinates: 40 + 75 + 5 = 120 and 34 + 52 + 5 = 91.
  EXPECT_EQ(f.Form.ControlAtPoint({40 + 75 + 5, 34 + 52 + 5}), &f.Element(L"Cb_vc2005"));
  // Back on the main page the list is hidden. Point (300, 100) lies inside the logo (149 to 437,
  // 55 to 173), while (5, 150) touches only the background.
  f.Click(L"Lab_Back");
  EXPECT_EQ(f.Form.ControlAtPoint({300, 100}), &f.Element(L"Pic_Logo"));
  EXPECT_EQ(f.Form.ControlAtPoint({5, 150}), &f.Element(L"Pic_bg"));
}

class DorvTexts : public ::testing::TestWithParam<bool> {};

TEST_P(DorvTexts, TextsAndFontsInBothLanguages) {
  const bool english = GetParam();
  for (const bool preferred : {false, true}) {
    SCOPED_TRACE(preferred ? "preferred family installed" : "without the preferred family");
    TWindowFixture f;
    // The arguments are the command line, the locale and whether the preferred family is
    // installed.
    f.Create({}, english ? kEnglishLocale : kChineseLocale, preferred);
    EXPECT_EQ(f.State.IsEnglish, english);
    for (const TExpected& e : kElements) {
      SCOPED_TRACE(e.Name);
      ui::TControl& control = f.Element(e.Name);
      EXPECT_EQ(control.Text(), english ? e.English : e.Chinese);
      if (e.FontName == nullptr) continue;
      // With the preferred family installed, only labels and buttons take it; every other element
      // keeps its row's font.
      const bool switched = preferred && (IsLabel(e.Name) || IsButton(e.Name));
      EXPECT_EQ(control.Font().Name(), switched ? std::wstring(kPreferredFamily) : e.FontName);
      if (switched && IsLabel(e.Name)) {
        // Switched labels are checked by point size, while switched buttons keep their row's pixel
        // height, as unswitched elements do.
        EXPECT_EQ(control.Font().Size(), 10);
      } else {
        EXPECT_EQ(control.Font().Height(), e.FontHeight);
      }
      // The colour is the same whether or not the family switched.
      EXPECT_EQ(control.Font().Color(), e.FontColor);
    }
  }
}

// The name generator gives the instances English and Chinese suffixes instead of numbers.
INSTANTIATE_TEST_SUITE_P(Languages, DorvTexts, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "English" : "Chinese"; });

// The fonts and texts are applied in every start mode, also when the window is never shown.
TEST(DorvLayout, FontsAndTextsAlsoWhenHidden) {
  TWindowFixture f;
  // /s starts the window hidden, so this shows that fonts and texts do not wait for the window to
  // be shown.
  f.Create({L"/s"}, kEnglishLocale, true);
  EXPECT_FALSE(f.Window().IsVisible());
  EXPECT_EQ(f.Element(L"Btn_End").Text(), L"OK(&K)");
  EXPECT_EQ(f.Element(L"Btn_End").Font().Name(), std::wstring(kPreferredFamily));
  EXPECT_EQ(f.Element(L"Lab_title").Font().Size(), 10);
}

}  // namespace
}  // namespace dorv::window::test
