// The glow, text and offset value objects: defaults, setters that notify only on a change, and
// what Assign copies.
#include <gtest/gtest.h>

#include "skin/light_class.h"
#include "skin/offset.h"
#include "skin/text_obj.h"

namespace dorv::skin {
namespace {

TEST(SkinValueTypes, DefaultsAreThoseTheControlsExpect) {
  const TMlLightClass light;
  EXPECT_EQ(light.Color(), 0xFFFFFE);
  EXPECT_TRUE(light.Active());
  EXPECT_EQ(light.BlurRadius(), 1);
  const TMlTextObj text;
  EXPECT_TRUE(text.Visible());
  EXPECT_EQ(text.Text(), L"");
  const TMlOffset offset;
  EXPECT_EQ(offset.X(), 0);
  EXPECT_EQ(offset.Y(), 0);
}

// The counter is reset before each step, and the steps run in order, so each "same" step compares
// against the value left by the step before it; for example, Y is set to 9 twice.
TEST(SkinValueTypes, SettersNotifyOnlyWhenTheValueChanges) {
  TMlLightClass light;
  TMlTextObj text;
  TMlOffset offset;
  int notified = 0;
  light.OnChanged = [&] { ++notified; };
  text.OnChanged = [&] { ++notified; };
  offset.OnChanged = [&] { ++notified; };
  const std::vector<std::tuple<const char*, std::function<void()>, int>> steps = {
      {"light colour same", [&] { light.SetColor(0xFFFFFE); }, 0},
      {"light colour", [&] { light.SetColor(0x123456); }, 1},
      {"light active same", [&] { light.SetActive(true); }, 0},
      {"light active", [&] { light.SetActive(false); }, 1},
      {"blur same", [&] { light.SetBlurRadius(1); }, 0},
      {"blur", [&] { light.SetBlurRadius(3); }, 1},
      {"text same", [&] { text.SetText(L""); }, 0},
      {"text", [&] { text.SetText(L"安装"); }, 1},
      {"visible same", [&] { text.SetVisible(true); }, 0},
      {"visible", [&] { text.SetVisible(false); }, 1},
      {"offset x same", [&] { offset.SetX(0); }, 0},
      {"offset x", [&] { offset.SetX(-4); }, 1},
      {"offset y", [&] { offset.SetY(9); }, 1},
      {"offset y same", [&] { offset.SetY(9); }, 0},
  };
  for (const auto& [name, step, expected] : steps) {
    notified = 0;
    step();
    EXPECT_EQ(notified, expected) << name;
  }
  EXPECT_EQ(light.Color(), 0x123456);
  EXPECT_EQ(text.Text(), L"安装");
  EXPECT_EQ(offset.X(), -4);
  EXPECT_EQ(offset.Y(), 9);
}

// Assign sets Active and Color through the setters, giving one notification each, and leaves
// BlurRadius alone, so the count is 2 and the radius stays 1.
TEST(SkinValueTypes, AssignCopiesThroughTheSetters) {
  TMlLightClass source;
  source.SetActive(false);
  source.SetColor(0x00FF00);
  source.SetBlurRadius(5);
  TMlLightClass light;
  int lightChanges = 0;
  light.OnChanged = [&] { ++lightChanges; };
  light.Assign(source);
  EXPECT_EQ(lightChanges, 2);
  EXPECT_FALSE(light.Active());
  EXPECT_EQ(light.Color(), 0x00FF00);
  EXPECT_EQ(light.BlurRadius(), 1);  // not copied

  TMlTextObj from;
  from.SetText(L"Install");
  from.SetVisible(false);
  from.Light().SetColor(0x0000FF);
  TMlTextObj text;
  int textChanges = 0;
  text.OnChanged = [&] { ++textChanges; };
  // The two notifications come from the text and the visibility; the copied glow colour raises
  // none on the text object.
  text.Assign(from);
  EXPECT_EQ(text.Text(), L"Install");
  EXPECT_FALSE(text.Visible());
  EXPECT_EQ(text.Light().Color(), 0x0000FF);
  // The glow's own change is not reported through the text object.
  EXPECT_EQ(textChanges, 2);
  textChanges = 0;
  // SetLight copies the colour into the text's glow without firing the text's OnChanged.
  text.SetLight(source);
  EXPECT_EQ(text.Light().Color(), 0x00FF00);
  EXPECT_EQ(textChanges, 0);
}

}  // namespace
}  // namespace dorv::skin
