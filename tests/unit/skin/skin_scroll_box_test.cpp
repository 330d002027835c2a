// The skin scroll box: the main window's box without bars stays idle (children keep their places,
// clicks reach them, the box never takes the focus); with bars, content taller or wider than the
// box scrolls, and the box and its bars may be destroyed in either order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "skin/skin_scroll_box.h"
#include "skin_picture_set.h"
#include "ui_session.h"

namespace dorv::skin {
namespace {

using raster::TRect;
using testing::TSkinPictureSet;
using ui::test::TSession;

// A row of the box: a skin control that counts its clicks.
class TRow : public TMlSkinCustomControl {
 public:
  TRow() { TabStop = true; }
  void Click() override {
    ++Clicks;
    TMlSkinCustomControl::Click();
  }
  int Clicks = 0;
};

struct ScrollBox : ::testing::Test {
  TSkinPictureSet pictures;
  TSession session;
  ui::TForm form{session.App};
  TMlSkinScrollBox box;
  std::vector<std::unique_ptr<TRow>> rows;
  ui::THeadlessWindow& window = TSession::Window(form);

  void SetUp() override {
    pictures.Add(L"MlSkinScrollbar_bkg", 10, 62, 0xFF000001);
    pictures.Add(L"MlSkinScrollbar_horz_bkg", 34, 10, 0xFF000002);
    pictures.Add(L"MlSkinScrollbar_arrowup_normal", 10, 9, 0xFF000003);
    pictures.Add(L"MlSkinScrollbar_arrowleft_normal", 9, 10, 0xFF000004);
    form.SetBounds(0, 0, 600, 300);
    form.SetColor(0x808080);
    box.SetParent(&form);
    box.SetBounds(40, 34, 522, 151);
    form.Show();
  }
  TRow& AddRow(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    rows.push_back(std::make_unique<TRow>());
    rows.back()->SetParent(&box);
    rows.back()->SetBounds(left, top, width, height);
    return *rows.back();
  }
  // The main window's eight check box rows.
  void AddMainWindowRows() {
    for (std::int32_t column : {75, 279})
      for (std::int32_t top : {52, 75, 98, 121}) AddRow(column, top, 182, 17);
  }
  std::vector<TRect> Bounds() const {
    std::vector<TRect> out;
    for (const auto& row : rows) out.push_back(row->BoundsRect());
    return out;
  }
};

TEST_F(ScrollBox, DefaultsOfANewBox) {
  TMlSkinScrollBox fresh;
  EXPECT_EQ(fresh.Width(), 150);
  EXPECT_EQ(fresh.Height(), 150);
  EXPECT_FALSE(fresh.CanFocused());
  EXPECT_FALSE(fresh.TabStop);
  EXPECT_EQ(fresh.BorderSides(), 0);
  EXPECT_EQ(fresh.Alpha(), 0);
  EXPECT_EQ(fresh.VScrollBar(), nullptr);
  EXPECT_EQ(fresh.HScrollBar(), nullptr);
}

TEST_F(ScrollBox, TheMainWindowsBoxWithoutBarsStaysIdle) {
  AddMainWindowRows();
  // Content lower than the box as well as beyond it: without bars nothing moves.
  TRow& low = AddRow(75, 400, 182, 17);
  session.RunUntilIdle();
  const std::vector<TRect> designed = Bounds();
  box.UpDateScrollRange();
  box.ReChange();
  box.SetBounds(40, 34, 522, 100);
  box.SetBounds(40, 34, 522, 151);
  box.VScroll(50);
  box.HScroll(50);
  box.ScrollToControl(low);
  EXPECT_EQ(Bounds(), designed);
  // Nothing of the box shows: only what lies behind it.
  session.RunUntilIdle();
  EXPECT_EQ(box.Buffer().Pixel(10, 10), 0xFF808080u);
  // A click reaches the row; a click on the box itself does not focus it.
  form.FocusControl(nullptr);
  window.Click(40 + 80, 34 + 55);
  EXPECT_EQ(rows[0]->Clicks, 1);
  window.Click(40 + 5, 34 + 5);
  EXPECT_FALSE(box.Focused());
  for (int i = 0; i < 10; ++i) {
    form.SelectNext(true, true);
    EXPECT_NE(form.ActiveControl(), &box);
  }
}

TEST_F(ScrollBox, ContentTallerThanTheBoxScrollsWithItsBar) {
  TMlSkinScrollBar bar;
  bar.SetParent(&form);
  bar.SetKind(TScrollBarKind::sbVertical);
  bar.SetBounds(562, 34, 10, 151);
  bar.SetCanFocused(true);
  AddRow(0, 0, 100, 20);
  AddRow(0, 280, 100, 20);
  box.SetVScrollBar(&bar);
  EXPECT_FALSE(bar.CanFocused());
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 299);
  EXPECT_EQ(bar.PageSize(), 151);
  bar.SetPosition(1000);
  EXPECT_EQ(bar.Position(), 149);
  EXPECT_EQ(rows[0]->Top(), -149);
  EXPECT_EQ(rows[1]->Top(), 131);
  // VScroll stops at Max - PageSize; the content follows the bar once.
  box.VScroll(20);
  EXPECT_EQ(rows[0]->Top(), -20);
  box.VScroll(500);
  EXPECT_EQ(bar.Position(), 148);
  EXPECT_EQ(rows[0]->Top(), -148);
  // The box grows: the content comes down to fill the space below it.
  box.SetBounds(40, 34, 522, 200);
  EXPECT_EQ(bar.PageSize(), 200);
  EXPECT_EQ(bar.Position(), 100);
  EXPECT_EQ(rows[0]->Top(), -100);
  EXPECT_EQ(rows[1]->Top() + rows[1]->Height(), 200);
  // Everything fits again: back to the origin and the bar hides.
  rows[1]->Hide();
  box.UpDateScrollRange();
  EXPECT_EQ(rows[0]->Top(), 0);
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ(bar.Max(), 0);
  EXPECT_EQ(bar.PageSize(), 0);
  // Hiding and showing the box takes the bar along.
  rows[1]->Show();
  box.UpDateScrollRange();
  box.Hide();
  EXPECT_FALSE(bar.Visible());
  box.Show();
  EXPECT_TRUE(bar.Visible());
}

// The content and the bar stay in step when the content shrinks under a scrolled box: the rows
// come down to fill the view, and a range that limits the position moves them only once more.
TEST_F(ScrollBox, ShrinkingContentComesDownAndStaysInStepWithTheBar) {
  TMlSkinScrollBar bar;
  bar.SetParent(&form);
  bar.SetKind(TScrollBarKind::sbVertical);
  AddRow(0, 0, 100, 20);
  AddRow(0, 280, 100, 20);
  box.SetVScrollBar(&bar);
  bar.SetPosition(149);
  rows[1]->SetHeight(10);
  box.UpDateScrollRange();
  EXPECT_EQ(bar.Max(), 289);
  EXPECT_EQ(bar.Position(), 139);
  EXPECT_EQ(rows[0]->Top(), -139);
  EXPECT_EQ(rows[1]->Top() + rows[1]->Height(), 151);
  // The box grows by 9 and shows the content's end; then the content shrinks again.
  rows[1]->SetHeight(20);
  box.UpDateScrollRange();
  bar.SetPosition(149);
  box.SetBounds(40, 34, 522, 160);
  EXPECT_EQ(bar.Position(), 140);
  EXPECT_EQ(box.VSizeOffset(), 9);
  rows[1]->SetHeight(10);
  box.UpDateScrollRange();
  EXPECT_EQ(bar.Position(), 130);
  EXPECT_EQ(rows[0]->Top(), -130);
  EXPECT_EQ(rows[1]->Top() + rows[1]->Height(), 160);
  EXPECT_EQ(box.VSizeOffset(), 0);
}

TEST_F(ScrollBox, ContentWiderThanTheBoxScrollsHorizontally) {
  TMlSkinScrollBar bar;
  bar.SetParent(&form);
  bar.SetBounds(40, 185, 522, 10);
  AddRow(0, 0, 100, 20);
  TRow& far = AddRow(900, 0, 100, 20);
  box.SetHScrollBar(&bar);
  EXPECT_EQ(bar.Max(), 999);
  EXPECT_EQ(bar.PageSize(), 522);
  box.ScrollToControl(far);
  EXPECT_EQ(far.Left() + far.Width(), 522) << "the far edge at the view's edge";
  EXPECT_EQ(bar.Position(), 478);
  box.ScrollToControl(*rows[0]);
  EXPECT_EQ(rows[0]->Left(), 0);
  box.HScroll(5000);
  EXPECT_EQ(bar.Position(), 478) << "the bar keeps its range";
  EXPECT_EQ(far.Left(), 900 - 478);
}

TEST_F(ScrollBox, BoxAndBarsMayGoInEitherOrder) {
  AddRow(0, 0, 100, 400);
  {
    TMlSkinScrollBar bar;
    bar.SetParent(&form);
    bar.SetKind(TScrollBarKind::sbVertical);
    box.SetVScrollBar(&bar);
    EXPECT_EQ(box.VScrollBar(), &bar);
  }
  EXPECT_EQ(box.VScrollBar(), nullptr);
  box.UpDateScrollRange();
  TMlSkinScrollBar survivor;
  survivor.SetParent(&form);
  {
    TMlSkinScrollBox inner;
    inner.SetParent(&form);
    inner.SetHScrollBar(&survivor);
    EXPECT_TRUE(survivor.OnChange != nullptr);
  }
  EXPECT_TRUE(survivor.OnChange == nullptr);
  survivor.SetPosition(50);
}

TEST_F(ScrollBox, ACanFocusedBoxTakesTheFocusOnAClick) {
  box.SetCanFocused(true);
  form.FocusControl(nullptr);
  window.Click(40 + 5, 34 + 5);
  EXPECT_TRUE(box.Focused());
}

}  // namespace
}  // namespace dorv::skin
