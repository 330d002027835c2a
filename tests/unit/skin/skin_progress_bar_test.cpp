// The skin progress bar on a headless form: value rules and notifications, the fill widths and
// caps in exact pixels, the thumb, slider mouse and keyboard, and bad values that must not crash.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "raster/memory_backend.h"
#include "skin/glow_text.h"
#include "skin/skin_progress_bar.h"
#include "skin_picture_set.h"
#include "skin_test_support.h"
#include "ui_session.h"

namespace dorv::skin {
namespace {

using raster::TColor32;
using raster::TRect;
using testing::TSkinPictureSet;
using ui::test::TSession;

constexpr TColor32 kTrack = 0xFF203040;
constexpr TColor32 kThumb = 0xFFE00000;
constexpr TColor32 kHotThumb = 0xFF00E000;
// The form's colour 0x808080 as an opaque pixel. The grey has equal channels, so byte order does
// not matter here.
constexpr TColor32 kGround = 0xFF808080;

// Members are built in declaration order, so the picture set swaps the store before the bar
// exists. The bar is destroyed before the set restores the old list.
struct ProgressBar : ::testing::Test {
  TSkinPictureSet pictures;
  TSession session;
  ui::TForm form{session.App};
  TMlSkinProgressBar bar;
  // Bound after the form is constructed. It relies on the declaration order above.
  ui::THeadlessWindow& window = TSession::Window(form);
  int changes = 0;

  void SetUp() override {
    // The track and fill pictures are both 102 × 13. Centred in the 17-pixel-high bar, they cover
    // rows 2 to 14.
    pictures.Add(L"MlSkinBar_base", 102, 13, kTrack);
    // Every fill column tells which picture column it came from (red = x, blue 7).
    pictures.Add(L"MlSkinBar_cur", *testing::CoordinateImage(102, 13));
    // The thumb is 10 wide and the hot thumb 12 wide. Both are drawn opaque, so their pixels
    // appear exactly as given.
    pictures.Add(L"thumb", 10, 15, kThumb, raster::TDrawMode::dmOpaque);
    pictures.Add(L"thumb_hot", 12, 15, kHotThumb, raster::TDrawMode::dmOpaque);
    form.SetBounds(0, 0, 600, 40);
    form.SetColor(0x808080);
    bar.SetParent(&form);
    // The bar sits 10 pixels below the form's top; the Press, Release and Move helpers add that
    // offset. A width of 522 matches the main window's bar.
    bar.SetBounds(0, 10, 522, 17);
    bar.OnChanged = [this](ui::TControl&) { ++changes; };
    form.Show();
    session.RunUntilIdle();
  }
  // Running the session lets any pending repaint happen before the buffer is read.
  const raster::TBitmap32& Paint() {
    session.RunUntilIdle();
    return bar.Buffer();
  }
  // Columns of the fill on the bar's middle row (the fill picture has blue 7, the track not).
  std::int32_t FillColumns() {
    const auto& buffer = Paint();
    std::int32_t w = 0;
    while (w < buffer.Width() && raster::BlueComponent(buffer.Pixel(w, 8)) == 7) ++w;
    return w;
  }
  void ShowThumb() {
    bar.TrackButton().SetNormal(L"thumb");
    bar.TrackButton().SetVisible(true);
    // Track button settings do not invalidate the bar, so a repaint is requested here.
    bar.Invalidate();
    Paint();
  }
  // Bar client coordinates to the window's.
  void Press(std::int32_t x, std::int32_t y) { window.Press(x, y + 10); }
  void Release(std::int32_t x, std::int32_t y) { window.Release(x, y + 10); }
  // Moves with the left button held, as a drag does.
  void Move(std::int32_t x, std::int32_t y) { window.MoveTo(x, y + 10, ui::ssLeft); }
};

TEST_F(ProgressBar, DefaultsAreThoseOfANewBar) {
  TMlSkinProgressBar fresh;
  EXPECT_EQ(fresh.Width(), 150);
  EXPECT_EQ(fresh.Height(), 17);
  EXPECT_EQ(fresh.MinValue(), 0);
  EXPECT_EQ(fresh.MaxValue(), 100);
  EXPECT_EQ(fresh.Value(), 50);
  EXPECT_EQ(fresh.Bar_Progress(), L"MlSkinBar_cur");
  EXPECT_EQ(fresh.Bar_Background(), L"MlSkinBar_base");
  EXPECT_EQ(fresh.BarLeftRightSize(), 6);
  EXPECT_FALSE(fresh.TrackButton().Visible());
  EXPECT_TRUE(fresh.TrackButton().AlwaysShow());
  EXPECT_EQ(fresh.TrackButton().Offset(), 0);
  EXPECT_TRUE(fresh.Caption().Visible());
  EXPECT_EQ(fresh.Caption().Text(), L"");
  EXPECT_EQ(fresh.RepeatTimer().Interval(), 200u);
  EXPECT_FALSE(fresh.RepeatTimer().Running());
  EXPECT_EQ(fresh.DialogCode(), ui::kDlgcWantArrows);
  EXPECT_FALSE(fresh.TabStop);
}

TEST(ProgressTrackButton, NotificationsAndAssign) {
  TMlPBTrackButton button;
  int notified = 0;
  button.OnChanged = [&] { ++notified; };
  const std::vector<std::tuple<const char*, std::function<void()>, int>> steps = {
      {"hot", [&] { button.SetHot(L"h"); }, 1},
      {"hot same", [&] { button.SetHot(L"h"); }, 0},
      {"normal", [&] { button.SetNormal(L"n"); }, 1},
      {"normal same", [&] { button.SetNormal(L"n"); }, 0},
      {"visible", [&] { button.SetVisible(true); }, 1},
      {"visible same still notifies", [&] { button.SetVisible(true); }, 1},
      {"offset only stores", [&] { button.SetOffset(4); }, 0},
      {"always show only stores", [&] { button.SetAlwaysShow(false); }, 0},
  };
  // The counter is reset before each step, so every expectation counts only that step's
  // notifications.
  for (const auto& [name, step, expected] : steps) {
    notified = 0;
    step();
    EXPECT_EQ(notified, expected) << name;
  }
  // The bar keeps its own track button; assigning one copies every setting.
  TSkinPictureSet pictures;
  TSession session;
  TMlSkinProgressBar bar;
  TMlPBTrackButton& own = bar.TrackButton();
  // The copy goes into the bar's existing button, which is why the address checked next stays the
  // same.
  bar.SetTrackButton(button);
  EXPECT_EQ(&bar.TrackButton(), &own);
  EXPECT_EQ(own.Hot(), L"h");
  EXPECT_EQ(own.Normal(), L"n");
  EXPECT_TRUE(own.Visible());
  EXPECT_EQ(own.Offset(), 4);
  EXPECT_FALSE(own.AlwaysShow());
}

TEST_F(ProgressBar, ValueRulesAndTheirNotifications) {
  // Only SetValue notifies; clamping caused by a new minimum or maximum is silent. In the fourth
  // step, SetValue(50) notifies once, and SetMaxValue(40) then moves the value to 40 without a
  // second call. A maximum set below the minimum pulls the value down to the maximum.
  const std::vector<std::tuple<const char*, std::function<void()>, std::int32_t, int>> steps = {
      {"above the maximum", [&] { bar.SetValue(150); }, 100, 1},
      {"the same again", [&] { bar.SetValue(100); }, 100, 0},
      {"below the minimum", [&] { bar.SetValue(-5); }, 0, 1},
      {"maximum below the value", [&] { bar.SetValue(50), bar.SetMaxValue(40); }, 40, 1},
      {"minimum above the value", [&] { bar.SetMinValue(45); }, 45, 0},
      {"maximum below the minimum wins", [&] { bar.SetMaxValue(30); }, 30, 0},
      {"a value in an inverted range", [&] { bar.SetValue(40); }, 30, 0},
      {"INT_MIN", [&] { bar.SetMinValue(INT_MIN), bar.SetValue(INT_MIN); }, INT_MIN, 1},
  };
  for (const auto& [name, step, value, expected] : steps) {
    changes = 0;
    step();
    EXPECT_EQ(bar.Value(), value) << name;
    EXPECT_EQ(changes, expected) << name;
  }
}

TEST_F(ProgressBar, UpdatesRepaintButStayQuiet) {
  // Updates nest. The first EndUpdate does not end the quiet phase, and SetValue(20) after it
  // still fires nothing.
  bar.BeginUpdate();
  bar.BeginUpdate();
  bar.SetValue(10);
  EXPECT_FALSE(bar.BufferValid());
  // 10 × 522 / 100 = 52.2, cut to 52 columns. The repaint goes ahead during the update.
  EXPECT_EQ(FillColumns(), 52);
  bar.EndUpdate();
  bar.SetValue(20);
  bar.EndUpdate();
  EXPECT_EQ(changes, 0) << "EndUpdate fires nothing afterwards";
  bar.SetValue(30);
  EXPECT_EQ(changes, 1);
}

// The main window's bar: 522 wide, minimum 0, caps of 6 columns.
TEST_F(ProgressBar, FillWidthsAndCapsOfTheMainWindowsBar) {
  // Each width is value × 522 / maximum, rounded down. For example, 1/100 gives 5.22 → 5, 3/7
  // gives 223.7 → 223, and 50/100 gives 261.
  const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> cases = {
      {100, 0, 0},     {100, 1, 5}, {100, 2, 10}, {100, 3, 15}, {100, 50, 261},
      {100, 100, 522}, {3, 1, 174}, {3, 3, 522},  {7, 3, 223},  {7, 7, 522},
  };
  for (const auto& [maximum, value, width] : cases) {
    bar.SetMaxValue(maximum);
    bar.SetValue(value);
    SCOPED_TRACE(std::to_string(maximum) + "/" + std::to_string(value));
    ASSERT_EQ(FillColumns(), width);
    const auto& buffer = bar.Buffer();
    // Rows 0, 1, 15 and 16 lie outside the 13-row pictures, which start at row 2. Those rows keep
    // the form's ground.
    for (std::int32_t y : {0, 1, 15, 16}) EXPECT_EQ(buffer.Pixel(width / 2, y), kGround);
    if (width < 522) {
      EXPECT_EQ(buffer.Pixel(width, 8), kTrack);
    }
    if (width == 0) continue;
    // Green holds the picture row, so row 2 of the bar shows picture row 0, and row 14 shows
    // picture row 12.
    EXPECT_EQ(raster::GreenComponent(buffer.Pixel(0, 2)), 0) << "the fill's first row at top 2";
    EXPECT_EQ(raster::GreenComponent(buffer.Pixel(0, 14)), 12);
    const auto sourceColumn = [&](std::int32_t x) {
      return static_cast<std::int32_t>(raster::RedComponent(buffer.Pixel(x, 8)));
    };
    if (width <= 6) {
      for (std::int32_t x = 0; x < width; ++x) EXPECT_EQ(sourceColumn(x), x);
      continue;
    }
    // Right cap ending at the width, over the left cap where they meet.
    for (std::int32_t x = width - 6; x < width; ++x)
      EXPECT_EQ(sourceColumn(x), 96 + x - (width - 6)) << x;
    // With a width of 10, columns 0 to 3 keep the left cap. Columns 4 to 9 are the right cap drawn
    // over it.
    for (std::int32_t x = 0; x < std::min(6, width - 6); ++x) EXPECT_EQ(sourceColumn(x), x);
    // The middle 90 columns of the picture stretched between the caps.
    for (std::int32_t x = 6; x < width - 6; ++x) {
      EXPECT_GE(sourceColumn(x), 6);
      EXPECT_LT(sourceColumn(x), 96);
    }
  }
}

TEST_F(ProgressBar, FillWidthInExtendedPrecisionIsOneShorterWhereTheQuotientRoundsDown) {
  bar.SetWidth(324);
  bar.SetMaxValue(9);
  bar.SetValue(7);
  // 324 × 7 / 9 is exactly 252 in integers. The extended-precision quotient falls just below that,
  // so truncation gives 251.
  EXPECT_EQ(FillColumns(), 251) << "the integer quotient would give 252";
}

TEST_F(ProgressBar, FillCapsOfALeftCapOnlyBar) {
  // Wider than the left cap but not than cap + 3: only the left cap.
  bar.SetWidth(100);
  bar.SetMaxValue(100);
  // Fill widths of 7 and 9 do not exceed cap + 3 = 9, so only the 6-column left cap is drawn. A
  // width of 10 is drawn in full.
  for (std::int32_t value : {7, 9}) {
    bar.SetValue(value);
    EXPECT_EQ(FillColumns(), 6) << value;
  }
  bar.SetValue(10);
  EXPECT_EQ(FillColumns(), 10);
  // Caps of a third when BarLeftRightSize does not fit the picture.
  bar.SetBarLeftRightSize(34);
  bar.SetWidth(300);
  bar.SetValue(50);
  ASSERT_EQ(FillColumns(), 150);
  EXPECT_EQ(raster::RedComponent(bar.Buffer().Pixel(33, 8)), 33);
  // The fill is 150 wide. The right cap starts at 150 − 34 = 116, and picture column 102 − 34 = 68
  // is drawn there.
  EXPECT_EQ(raster::RedComponent(bar.Buffer().Pixel(116, 8)), 68);
}

TEST_F(ProgressBar, NarrowBarsAndMissingPicturesDrawOnlyTheBackground) {
  const auto allGround = [&] {
    const auto& buffer = Paint();
    for (std::int32_t y = 0; y < buffer.Height(); ++y)
      for (std::int32_t x = 0; x < buffer.Width(); ++x)
        if (buffer.Pixel(x, y) != kGround) return false;
    return true;
  };
  bar.Caption().SetText(L"50%");
  // The glow tints every pixel of the caption's rectangle, here the whole bar.
  bar.Caption().Light().SetActive(false);
  // At 29 pixels wide, neither the fill nor the caption is drawn. At 30 wide, the fill is 30 × 50
  // / 100 = 15 columns.
  bar.SetWidth(29);
  EXPECT_TRUE(allGround());
  bar.Caption().SetVisible(false);
  bar.SetWidth(30);
  EXPECT_EQ(FillColumns(), 15);
  bar.Caption().SetVisible(true);
  bar.SetBar_Background(L"missing");
  EXPECT_TRUE(allGround()) << "no track: neither fill nor caption";
  bar.SetBar_Background(L"MlSkinBar_base");
  bar.SetBar_Progress(L"");
  EXPECT_EQ(FillColumns(), 0);
  EXPECT_EQ(bar.Buffer().Pixel(0, 8), kTrack);
}

TEST_F(ProgressBar, CaptionIsCentredInTheShiftedRectangle) {
  bar.Caption().SetText(L"42%");
  bar.Caption().SetOffsetX(3);
  bar.Caption().SetOffsetY(-1);
  bar.Caption().Font().SetColor(0x0000FF);
  Paint();
  // The memory backend records text calls instead of rasterising them. This lets the test read the
  // rectangle and flags of the caption.
  auto& recorder = dynamic_cast<raster::TMemoryBackend&>(bar.Buffer().Backend()).Recorder();
  ASSERT_EQ(recorder.Calls().size(), 1u);
  const raster::TTextCall& call = recorder.Calls().back();
  EXPECT_EQ(call.Text, L"42%");
  // The bar's 0, 0, 522, 17 shifted by the offsets (3, −1).
  EXPECT_EQ(call.Rect, (TRect{3, -1, 525, 16}));
  EXPECT_EQ(call.Flags, 0x25u);
  EXPECT_EQ(call.Font.Color, 0x0000FFu);
  bar.Caption().SetVisible(false);
  EXPECT_FALSE(bar.BufferValid()) << "a caption change repaints";
  Paint();
  // The hidden caption adds no further text call, so the count stays at 1.
  EXPECT_EQ(recorder.Calls().size(), 1u);
}

TEST_F(ProgressBar, CaptionGlowLiesUnderTheText) {
  bar.Caption().SetText(L"42%");
  bar.Caption().Light().SetBlurRadius(2);
  bar.Caption().SetVisible(false);
  // The expected picture is the painted bar without its caption. The glow and then the text are
  // drawn over it, over the whole bar, with the same flags and blur radius.
  raster::TBitmap32 expected;
  expected.Assign(&Paint());
  const TRect all{0, 0, 522, 17};
  expected.SetFont(bar.Caption().Font().Spec());
  DrawGlowText(expected, all, L"42%", 0x25, 0xFFFFFE, 2);
  expected.Textout(all, 0x25, L"42%");
  bar.Caption().SetVisible(true);
  EXPECT_EQ(testing::PixelsOf(Paint()), testing::PixelsOf(expected));
  // The glow's own changes show at the next repaint; without it the text alone.
  bar.Caption().Light().SetActive(false);
  // Changing the glow does not invalidate the bar, so the test invalidates it itself.
  EXPECT_TRUE(bar.BufferValid());
  bar.Invalidate();
  EXPECT_NE(testing::PixelsOf(Paint()), testing::PixelsOf(expected));
}

TEST_F(ProgressBar, ThumbRightEdgeSitsAtTheFillsEndAndStaysInside) {
  bar.TrackButton().SetNormal(L"thumb");
  bar.TrackButton().SetVisible(true);
  EXPECT_TRUE(bar.BufferValid()) << "track button changes show at the next repaint";
  // Value 50 ends the fill at 261, so the 10-wide thumb spans 251 to 261. With AlwaysShow, a thumb
  // that would leave the bar is pushed back inside: at 100 with offset 5, 517–527 becomes 512–522.
  // Without AlwaysShow it may extend past either end.
  const std::vector<std::tuple<std::int32_t, std::int32_t, bool, TRect>> cases = {
      {50, 0, true, {251, 1, 261, 16}},   {0, 0, true, {0, 1, 10, 16}},
      {0, 0, false, {-10, 1, 0, 16}},     {100, 0, true, {512, 1, 522, 16}},
      {100, 5, false, {517, 1, 527, 16}}, {100, 5, true, {512, 1, 522, 16}},
      {50, -3, true, {248, 1, 258, 16}},
  };
  for (const auto& [value, offset, alwaysShow, rect] : cases) {
    bar.SetValue(value);
    bar.TrackButton().SetOffset(offset);
    bar.TrackButton().SetAlwaysShow(alwaysShow);
    bar.Invalidate();
    const auto& buffer = Paint();
    EXPECT_EQ(bar.ThumbRect(), rect) << value << " " << offset << " " << alwaysShow;
    if (rect.Left >= 0 && rect.Right <= 522) {
      EXPECT_EQ(buffer.Pixel(rect.Left, 1), kThumb);
      EXPECT_EQ(buffer.Pixel(rect.Right - 1, 15), kThumb);
      EXPECT_EQ(buffer.Pixel(rect.Left, 0), kGround);
    }
  }
  // The track is the bar inset by one pixel on each side, and by one row at the top.
  EXPECT_EQ(bar.TrackRect(), (TRect{1, 1, 521, 16}));
  // The hot picture while the pointer is over the bar.
  bar.SetValue(50);
  bar.TrackButton().SetOffset(0);
  bar.TrackButton().SetHot(L"thumb_hot");
  // Window y 18 is bar row 8. With the pointer over the bar, the 12-wide hot thumb ends at the
  // same 261. Window y 35 is below the bar.
  window.MoveTo(100, 18);
  const auto& buffer = Paint();
  EXPECT_TRUE(bar.MouseIn());
  EXPECT_EQ(bar.ThumbRect(), (TRect{249, 1, 261, 16}));
  EXPECT_EQ(buffer.Pixel(249, 8), kHotThumb);
  window.MoveTo(100, 35);
  Paint();
  EXPECT_EQ(bar.ThumbRect(), (TRect{251, 1, 261, 16}));
}

TEST_F(ProgressBar, WithTheThumbHiddenClicksAndKeysDoNothing) {
  int downs = 0;
  int clicks = 0;
  bar.OnMouseDown = [&](ui::TControl&, ui::TMouseButton, ui::TShiftState, std::int32_t,
                        std::int32_t) { ++downs; };
  bar.OnClick = [&](ui::TControl&) { ++clicks; };
  // Focus is cleared first, so the check below shows that the press did not focus the bar.
  form.FocusControl(nullptr);
  Press(400, 8);
  Release(400, 8);
  EXPECT_FALSE(bar.Focused());
  bar.SetFocus();
  window.Key(ui::kVkEnd);
  window.Key(ui::kVkRight);
  EXPECT_EQ(bar.Value(), 50);
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(clicks, 1) << "the framework's click still comes";
  EXPECT_FALSE(bar.RepeatTimer().Running());
}

TEST_F(ProgressBar, DraggingTheThumbFollowsThePointer) {
  ShowThumb();
  ASSERT_EQ(bar.ThumbRect(), (TRect{251, 1, 261, 16}));
  // The thumb's centre is 256, so the grab is 2 pixels right of it.
  Press(258, 8);
  EXPECT_TRUE(bar.Sliding());
  EXPECT_TRUE(bar.Focused());
  EXPECT_EQ(changes, 0);
  // Grabbed 2 right of the thumb's centre: (X - 1 - 2) / 520 x 100.
  Move(315, 8);
  EXPECT_EQ(bar.Value(), 60);
  EXPECT_EQ(changes, 1);
  // (316 − 3) / 520 × 100 = 60.19, which still gives 60.
  Move(316, 8);
  EXPECT_EQ(changes, 1) << "the same value";
  // Pointer positions beyond either end of the track clamp the value to 100 and to 0.
  Move(2000, 8);
  EXPECT_EQ(bar.Value(), 100);
  Move(-50, 8);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(changes, 3);
  Release(-50, 8);
  EXPECT_FALSE(bar.Sliding());
  Move(300, 8);
  EXPECT_EQ(bar.Value(), 0);
}

TEST_F(ProgressBar, ValueAtRoundsTiesToEven) {
  // A track of 128 pixels (bar 130 wide) and a range of 64: (X - 1) / 2 exactly.
  bar.SetWidth(130);
  bar.SetMaxValue(64);
  ShowThumb();
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {1, 0}, {2, 0}, {3, 1}, {4, 2}, {6, 2}, {8, 4}, {128, 64}, {129, 64}, {400, 64}, {-9, 0}};
  for (const auto& [x, value] : cases) EXPECT_EQ(bar.ValueAt(x, 0), value) << x;
}

TEST_F(ProgressBar, HoldingAPressOnTheTrackPagesTowardsIt) {
  ShowThumb();
  // Right of the thumb: the value jumps to the pointer (the thumb ends at 401, left of it), and
  // the press repeats while held, first after 200 ms, then every 100 ms.
  Press(403, 8);
  EXPECT_TRUE(bar.Paging());
  EXPECT_EQ(bar.Value(), 77);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(bar.RepeatTimer().Running());
  session.Advance(199);
  EXPECT_EQ(bar.RepeatTimer().Interval(), 200u);
  session.Advance(1);
  EXPECT_EQ(bar.RepeatTimer().Interval(), 100u);
  session.Advance(100);
  EXPECT_TRUE(bar.Paging());
  EXPECT_EQ(changes, 1) << "the replays land on the same value";
  Release(403, 8);
  EXPECT_FALSE(bar.Paging());
  EXPECT_FALSE(bar.RepeatTimer().Running());
  EXPECT_EQ(bar.RepeatTimer().Interval(), 200u);
  // Left of the thumb; once the thumb has moved past the pointer, the replay ends the paging.
  Press(100, 8);
  // (100 − 1) / 520 × 100 = 19.04 → 19. The pointer is left of the thumb, so paging decreases.
  EXPECT_EQ(bar.Value(), 19);
  EXPECT_FALSE(bar.PagingDirInc());
  // At value 5 the thumb spans 16 to 26, which is left of the pointer at 100. The next tick ends
  // the paging instead of replaying the press.
  bar.SetValue(5);
  session.Advance(200);
  EXPECT_FALSE(bar.Paging());
  EXPECT_FALSE(bar.RepeatTimer().Running());
  EXPECT_EQ(bar.Value(), 5);
  Release(100, 8);
  // A replay that finds the thumb under the pointer grabs it.
  bar.SetValue(50);
  Paint();
  Press(400, 8);
  EXPECT_EQ(bar.Value(), 77);
  EXPECT_TRUE(bar.PagingDirInc());
  EXPECT_FALSE(bar.Sliding());
  session.Advance(200);
  EXPECT_TRUE(bar.Sliding());
  EXPECT_FALSE(bar.Paging());
  EXPECT_FALSE(bar.RepeatTimer().Running());
  Release(400, 8);
  EXPECT_FALSE(bar.Sliding());
  // Without the capture (another button released it) a tick replays nothing.
  Press(403, 8);
  ui::TInputEvent lost;
  lost.Kind = ui::TInputKind::CaptureLost;
  // After the capture is lost, the tick leaves the paging state as it is and does not start
  // sliding.
  window.Inject(lost);
  session.Advance(200);
  EXPECT_TRUE(bar.Paging());
  EXPECT_FALSE(bar.Sliding());
}

TEST_F(ProgressBar, KeysMoveTheValueWithinTheRange) {
  ShowThumb();
  bar.SetFocus();
  // Each row is key, starting value and expected value. End and Home go to the ends of the range.
  // Right, Up, Add and Prior add 1; Left, Down, Subtract and Next take 1 away; all stay within 0
  // to 100. Other keys change nothing.
  const std::vector<std::tuple<std::uint16_t, std::int32_t, std::int32_t>> keys = {
      {ui::kVkEnd, 50, 100},   {ui::kVkRight, 100, 100}, {ui::kVkUp, 100, 100},
      {ui::kVkAdd, 99, 100},   {ui::kVkPrior, 100, 100}, {ui::kVkNext, 100, 99},
      {ui::kVkHome, 99, 0},    {ui::kVkLeft, 0, 0},      {ui::kVkDown, 1, 0},
      {ui::kVkSubtract, 3, 2}, {ui::kVkNext, 0, 0},      {ui::kVkPrior, 0, 1},
      {'A', 40, 40},
  };
  for (const auto& [key, from, to] : keys) {
    bar.SetValue(from);
    changes = 0;
    window.Key(key);
    EXPECT_EQ(bar.Value(), to) << key << " from " << from;
    // OnChanged fires only when the key actually moved the value.
    EXPECT_EQ(changes, from == to ? 0 : 1) << key << " from " << from;
  }
}

TEST_F(ProgressBar, BadValuesNeverCrashOrDrawOutside) {
  ShowThumb();
  bar.Caption().SetText(std::wstring(5000, L'W'));
  // Empty and inverted ranges, the integer extremes, and zero, negative and oversized widths are
  // each followed by a paint, a drag, a release and a key press.
  const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> cases = {
      {0, 0, 0, 522},
      {10, 10, 10, 522},
      {100, 0, 50, 522},
      {INT_MIN, INT_MAX, 0, 522},
      {INT_MAX, INT_MIN, 0, 522},
      {0, 100, 50, -20},
      {0, 100, 50, 0},
      {0, 100, 50, 5000},
      {-100, -1, -50, 522},
  };
  for (const auto& [minimum, maximum, value, width] : cases) {
    bar.SetMinValue(minimum);
    bar.SetMaxValue(maximum);
    bar.SetValue(value);
    bar.SetWidth(width);
    const auto& buffer = Paint();
    // Widths of zero or less still give a 1-pixel-wide buffer.
    EXPECT_EQ(buffer.Width(), std::max(1, width));
    Press(bar.ThumbRect().Left, 8);
    Move(bar.Width() / 2, 8);
    Release(bar.Width() / 2, 8);
    window.Key(ui::kVkEnd);
    Paint();
  }
}

TEST_F(ProgressBar, PictureIsTheSameAfterAnInvalidateWithNothingChanged) {
  ShowThumb();
  bar.Caption().SetText(L"50%");
  const auto before = testing::PixelsOf(Paint());
  // Repainting three times in a row must reproduce the same pixels each time.
  for (int i = 0; i < 3; ++i) {
    bar.Invalidate();
    EXPECT_EQ(testing::PixelsOf(Paint()), before);
  }
}

}  // namespace
}  // namespace dorv::skin
