// The caption: font and offsets on top of the text object, its notifications and what Assign
// copies.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "skin/caption.h"

namespace dorv::skin {
namespace {

// Each step below resets the counter first, so its expected count is only the OnChanged calls that
// this step causes; setting a value equal to the current one causes none.
TEST(SkinCaption, DefaultsAndNotifications) {
  TMlCaption caption;
  EXPECT_TRUE(caption.Visible());
  EXPECT_EQ(caption.Text(), L"");
  EXPECT_EQ(caption.OffsetX(), 0);
  EXPECT_EQ(caption.OffsetY(), 0);
  EXPECT_EQ(caption.Font(), ui::TFont());
  int notified = 0;
  caption.OnChanged = [&] { ++notified; };
  ui::TFont bold;
  bold.SetName(L"SimSun");
  bold.SetStyle(raster::fsBold);
  // A different font counts 2 and the same font 1, so the setter notifies even without a change.
  // Only the font's own event is skipped then. Changing the Light's colour never reaches
  // OnChanged.
  const std::vector<std::tuple<const char*, std::function<void()>, int>> steps = {
      {"offset x same", [&] { caption.SetOffsetX(0); }, 0},
      {"offset x", [&] { caption.SetOffsetX(3); }, 1},
      {"offset y", [&] { caption.SetOffsetY(-2); }, 1},
      {"offset y same", [&] { caption.SetOffsetY(-2); }, 0},
      {"text", [&] { caption.SetText(L"42%"); }, 1},
      // The setter notifies, and the font's own change event once more.
      {"font differs", [&] { caption.SetFont(bold); }, 2},
      {"font same", [&] { caption.SetFont(bold); }, 1},
      {"font edited in place", [&] { caption.Font().SetHeight(-12); }, 1},
      {"font edited to the same", [&] { caption.Font().SetHeight(-12); }, 0},
      {"glow", [&] { caption.Light().SetColor(0x112233); }, 0},
  };
  for (const auto& [name, step, expected] : steps) {
    // Without this reset the counts would pile up across steps, and every step after the first
    // would fail.
    notified = 0;
    step();
    EXPECT_EQ(notified, expected) << name;
  }
  EXPECT_EQ(caption.Font().Name(), L"SimSun");
  EXPECT_EQ(caption.Font().Height(), -12);
  EXPECT_EQ(caption.OffsetX(), 3);
  EXPECT_EQ(caption.OffsetY(), -2);
}

// The source's offset of 7 is not carried over: the target keeps its default 0, while text,
// visibility, light colour and font are copied.
TEST(SkinCaption, AssignCopiesTextGlowAndFontButNotTheOffsets) {
  TMlCaption source;
  source.SetText(L"安装");
  source.SetVisible(false);
  source.Light().SetColor(0x0000FF);
  source.Font().SetName(L"SimSun");
  source.SetOffsetX(7);
  TMlCaption caption;
  int notified = 0;
  caption.OnChanged = [&] { ++notified; };
  // Through the base: the font still comes along.
  TMlTextObj& target = caption;
  target.Assign(source);
  EXPECT_EQ(caption.Text(), L"安装");
  EXPECT_FALSE(caption.Visible());
  EXPECT_EQ(caption.Light().Color(), 0x0000FF);
  EXPECT_EQ(caption.Font().Name(), L"SimSun");
  EXPECT_EQ(caption.OffsetX(), 0);
  // The light colour is copied but adds no notification, the same as the glow step in the first
  // test.
  EXPECT_EQ(notified, 3) << "text, visible, font";
  notified = 0;
  // Every copied value already matches, so a repeated Assign from the same source notifies
  // nothing.
  caption.Assign(source);
  EXPECT_EQ(notified, 0) << "nothing differs";

  TMlTextObj plain;
  plain.SetText(L"plain");
  // A plain TMlTextObj source still passes its text, while the caption's font is left as it was.
  caption.Assign(plain);
  EXPECT_EQ(caption.Text(), L"plain");
  EXPECT_EQ(caption.Font().Name(), L"SimSun") << "a plain text object has no font to copy";
  // The font's change event stays connected after a copy.
  notified = 0;
  caption.Font().SetColor(0x00FF00);
  EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace dorv::skin
