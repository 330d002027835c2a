// A form composes its picture from its controls: the background, the non-windowed children,
// then each windowed child in z-order, clipped to its parent; only invalid parts again.
#include <gtest/gtest.h>

#include "raster/color32.h"
#include "ui/picture_box.h"
#include "ui/win_control.h"
#include "ui_session.h"

namespace dorv::ui {
namespace {

using raster::TColor32;
using test::TSession;

constexpr raster::TColor kRed = 0x0000FF;  // 0x00BBGGRR
constexpr raster::TColor kBlue = 0xFF0000;
constexpr raster::TColor kWhite = 0xFFFFFF;

void Solid(TPictureBox& box, std::int32_t w, std::int32_t h, TColor32 color) {
  box.Picture().SetSize(w, h);
  box.Picture().Clear(color);
  box.SetBounds(box.Left(), box.Top(), w, h);
}

class TCountingBox : public TControl {
 public:
  void Paint(TPaintContext& Context) override {
    ++Paints;
    Context.Target.FillRectS(Context.Origin.X, Context.Origin.Y, Context.Origin.X + Width(),
                             Context.Origin.Y + Height(), 0xFF404040);
  }
  int Paints = 0;
};

struct Composition : ::testing::Test {
  TSession session;
  TForm form{session.App};
  TPictureBox green;
  TWinControl panelA;
  TPictureBox black;   // inside panel A
  TWinControl panelB;  // inside panel A, sticking out of it
  TPictureBox yellow;  // on the form, added after panel A, overlapped by it
  TCountingBox counting;

  void SetUp() override {
    form.SetBounds(0, 0, 60, 40);
    form.SetColor(kRed);
    green.SetParent(&form);
    green.SetBounds(5, 5, 0, 0);
    Solid(green, 20, 10, 0xFF00FF00);
    panelA.SetParent(&form);
    panelA.SetBounds(10, 8, 30, 20);
    panelA.SetColor(kBlue);
    black.SetParent(&panelA);
    Solid(black, 5, 5, 0xFF000000);
    panelB.SetParent(&panelA);
    panelB.SetBounds(20, 10, 20, 20);
    panelB.SetColor(kWhite);
    yellow.SetParent(&form);
    yellow.SetBounds(35, 10, 0, 0);
    Solid(yellow, 10, 10, 0xFFFFFF00);
    counting.SetParent(&form);
    counting.SetBounds(50, 30, 5, 5);
    form.Show();
    session.RunUntilIdle();
  }
};

TEST_F(Composition, ZOrderAndClippingOnTheScreen) {
  const auto& screen = TSession::Window(form).Screen();
  ASSERT_EQ(screen.Width(), 60);
  ASSERT_EQ(screen.Height(), 40);
  struct Case {
    std::int32_t X, Y;
    TColor32 Expected;
    const char* Why;
  } cases[] = {
      {0, 0, 0xFFFF0000, "form background"},
      {5, 5, 0xFF00FF00, "picture on the form"},
      {9, 14, 0xFF00FF00, "picture left of panel A"},
      {12, 10, 0xFF000000, "panel A's own picture child at its corner"},
      {16, 14, 0xFF0000FF, "panel A's background over the form's picture"},
      {42, 12, 0xFFFFFF00, "yellow picture outside panel A"},
      {36, 12, 0xFF0000FF, "a later non-windowed child of the form lies under panel A"},
      {32, 20, 0xFFFFFFFF, "panel B inside panel A"},
      {39, 27, 0xFFFFFFFF, "panel B's last pixel inside panel A"},
      {40, 20, 0xFFFF0000, "panel B clipped at panel A's right edge"},
      {32, 28, 0xFFFF0000, "panel B clipped at panel A's bottom edge"},
      {50, 30, 0xFF404040, "counting box"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(screen.Pixel(c.X, c.Y), c.Expected) << c.Why << " at " << c.X << "," << c.Y;
}

TEST_F(Composition, OnlyInvalidPartsAreComposedAgain) {
  auto& window = TSession::Window(form);
  const int paints = counting.Paints;
  const int presents = window.Paints();
  panelB.SetColor(kRed);
  EXPECT_EQ(window.Screen().Pixel(32, 20), 0xFFFFFFFFu) << "nothing shows before the loop runs";
  session.RunUntilIdle();
  EXPECT_EQ(window.Paints(), presents + 1);
  EXPECT_EQ(counting.Paints, paints) << "a control outside the invalid part is not drawn again";
  EXPECT_EQ(window.Screen().Pixel(32, 20), 0xFFFF0000u);
  EXPECT_TRUE(form.InvalidRegion().Empty());

  // Hiding a control shows what lies beneath; moving one repaints both places.
  panelA.Hide();
  session.RunUntilIdle();
  EXPECT_EQ(window.Screen().Pixel(16, 14), 0xFF00FF00u);
  EXPECT_EQ(window.Screen().Pixel(36, 12), 0xFFFFFF00u);
  green.SetLeft(0);
  session.RunUntilIdle();
  EXPECT_EQ(window.Screen().Pixel(22, 5), 0xFFFF0000u);
  EXPECT_EQ(window.Screen().Pixel(0, 5), 0xFF00FF00u);
  EXPECT_EQ(counting.Paints, paints);

  // A hidden or minimised window is not painted; restored, it shows the current picture.
  form.Minimize();
  counting.SetBounds(50, 30, 6, 6);
  session.RunUntilIdle();
  EXPECT_EQ(window.Screen().Pixel(55, 35), 0xFFFF0000u);
  form.Restore();
  session.RunUntilIdle();
  EXPECT_EQ(window.Screen().Pixel(55, 35), 0xFF404040u);
}

TEST_F(Composition, PictureBlendsByItsDrawMode) {
  TPictureBox glass;
  glass.SetParent(&form);
  glass.SetBounds(0, 30, 0, 0);
  Solid(glass, 4, 4, 0x800000FF);
  glass.Picture().SetDrawMode(raster::TDrawMode::dmBlend);
  glass.Invalidate();
  session.RunUntilIdle();
  // BlendRow of 0x800000FF over 0xFFFF0000.
  EXPECT_EQ(TSession::Window(form).Screen().Pixel(1, 31), 0xFF7F0080u);
}

TEST_F(Composition, PaintBehindGivesTheParentsPictureUnderAChild) {
  raster::TBitmap32 behind;
  behind.SetSize(panelA.Width(), panelA.Height());
  form.PaintBehind(panelA, behind);
  // The form's background and its pictures; the yellow one was added after the panel but, being
  // non-windowed, comes before it in paint order.
  EXPECT_EQ(behind.Pixel(0, 0), 0xFF00FF00u);    // form (10, 8)
  EXPECT_EQ(behind.Pixel(15, 0), 0xFFFF0000u);   // form (25, 8)
  EXPECT_EQ(behind.Pixel(26, 3), 0xFFFFFF00u);   // form (36, 11)
  EXPECT_EQ(behind.Pixel(29, 19), 0xFFFF0000u);  // form (39, 27)
}

}  // namespace
}  // namespace dorv::ui
