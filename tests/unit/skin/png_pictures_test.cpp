// Picture strips: frame geometry, indices outside the strip, the eight rendering passes that cut
// a frame from a blended strip, and which setters notify the owner.
#include <gtest/gtest.h>

#include "skin/png_pictures.h"
#include "skin/skin_res_dm.h"
#include "skin/skin_stream.h"
#include "tests/unit/skin/skin_test_support.h"

namespace dorv::skin {
namespace {

using raster::TColor32;
using raster::TDrawMode;
using testing::PixelsOf;
using testing::PixelSpan;

// A pixel of its own for every position of strips up to 4096 wide: red and green hold x, blue y.
TColor32 StripPixel(std::int32_t x, std::int32_t y) {
  // Only the low byte of y is kept. x = 498 gives a low byte of 242 and a high byte of 1, so its
  // pixel differs from the one at x = 242.
  return raster::Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8),
                         static_cast<std::uint8_t>(y));
}

// The strip gets no draw mode of its own here, because the stream entry built from it names the
// mode. Any frame's expected pixels can be worked out again from their position with StripPixel.
std::unique_ptr<TMlSkinImage> Strip(std::int32_t Width, std::int32_t Height) {
  auto image = std::make_unique<TMlSkinImage>();
  image->SetSize(Width, Height);
  for (std::int32_t y = 0; y < Height; ++y) {
    for (std::int32_t x = 0; x < Width; ++x) image->SetPixel(x, y, StripPixel(x, y));
  }
  return image;
}

// The built-in list of these tests: "btn" 664 x 48, "关闭" 96 x 20, "strip" 100 x 2, "column"
// 3 x 10, and "fade", the alpha and colour cases of the eight passes.
class PngPictures : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. Every picture is written into one skin stream
  // and loaded as a built-in image, so SetImage in the tests can find each one by its name.
  static void SetUpTestSuite() {
    const auto btn = Strip(664, 48), close = Strip(96, 20), strip = Strip(100, 2),
               column = Strip(3, 10);
    fade = std::make_unique<TMlSkinImage>();
    // One row, one pixel for each kFade entry: an image 7 wide and 1 high.
    fade->SetSize(static_cast<std::int32_t>(kFade.size()), 1);
    for (std::size_t i = 0; i < kFade.size(); ++i) {
      fade->SetPixel(static_cast<std::int32_t>(i), 0, kFade[i]);
    }
    const std::vector<TSkinStreamImage> images = {
        {L"btn", {}, TDrawMode::dmBlend, "TNearestResampler", 664, 48, PixelSpan(*btn)},
        {L"关闭", {}, TDrawMode::dmBlend, "TNearestResampler", 96, 20, PixelSpan(*close)},
        {L"strip", {}, TDrawMode::dmOpaque, "TNearestResampler", 100, 2, PixelSpan(*strip)},
        {L"column", {}, TDrawMode::dmOpaque, "TNearestResampler", 3, 10, PixelSpan(*column)},
        {L"fade", {}, TDrawMode::dmBlend, "TNearestResampler", fade->Width(), 1, PixelSpan(*fade)},
    };
    // This must run before any test calls SetImage, or the names resolve to no source.
    LoadBuiltInImages(WriteSkinStream(images));
  }

  // The first entry is opaque. The rest are white with falling alpha, and their expected outputs
  // are checked in EightPassesConvergeOnTheBlendedStripPixel.
  static constexpr std::array<TColor32, 7> kFade = {
      0xFF123456u, 0x80FFFFFFu, 0x40FFFFFFu, 0x10FFFFFFu, 0x0BFFFFFFu, 0x01FFFFFFu, 0x00FFFFFFu};
  static inline std::unique_ptr<TMlSkinImage> fade;
};

TEST_F(PngPictures, FramesSideBySideTakeEqualWidths) {
  struct TCase {
    const wchar_t* Image;
    std::int32_t Count;
    std::int32_t FrameWidth;
    std::int32_t Height;
  };
  // Frame width is the source width divided by the count, with the remainder dropped: 664 / 4 =
  // 166, 96 / 4 = 24 and 100 / 3 = 33. The last column of "strip" belongs to no frame.
  for (const TCase& test :
       {TCase{L"btn", 4, 166, 48}, TCase{L"关闭", 4, 24, 20}, TCase{L"strip", 3, 33, 2}}) {
    SCOPED_TRACE(test.Image);
    TPngPictures pictures;
    pictures.SetImage(test.Image);
    pictures.SetCount(test.Count);
    EXPECT_EQ(pictures.GetSingleWidth(), test.FrameWidth);
    EXPECT_EQ(pictures.GetSingleHeight(), test.Height);
    for (std::int32_t index = 0; index < test.Count; ++index) {
      const auto frame = pictures.ExtractFrame(index);
      ASSERT_NE(frame, nullptr);
      ASSERT_EQ(frame->Width(), test.FrameWidth);
      ASSERT_EQ(frame->Height(), test.Height);
      // Opaque pixels come through exactly, from x0 = frame width x index on.
      for (std::int32_t y = 0; y < test.Height; ++y) {
        for (std::int32_t x = 0; x < test.FrameWidth; ++x) {
          // Example: in "btn", frame 3 starts at x = 166 x 3 = 498.
          ASSERT_EQ(frame->Pixel(x, y), StripPixel(test.FrameWidth * index + x, y))
              << index << ": " << x << ", " << y;
        }
      }
    }
    // An index equal to the count, or a negative one, gives no frame.
    EXPECT_EQ(pictures.ExtractFrame(test.Count), nullptr);
    EXPECT_EQ(pictures.ExtractFrame(-1), nullptr);
  }
}

TEST_F(PngPictures, StackedFramesAndStateIndices) {
  TPngPictures pictures;
  pictures.SetImage(L"column");
  // In multi-line mode the frames are stacked, so the source height is divided: 10 / 3 = 3 rows
  // for each frame.
  pictures.SetMultiLineMode(true);
  pictures.SetCount(3);
  EXPECT_EQ(pictures.GetSingleWidth(), 3);
  EXPECT_EQ(pictures.GetSingleHeight(), 3);
  // A new object's hot index is 1, so this is the second band of rows. Pressed is 2, rows 6 to 8,
  // and normal is frame 0.
  const auto hot = pictures.GetHotImage();
  ASSERT_NE(hot, nullptr);
  EXPECT_EQ(hot->Width(), 3);
  EXPECT_EQ(hot->Height(), 3);
  // Rows 3 to 5; row 9, the remainder, belongs to no frame.
  EXPECT_EQ(hot->Pixel(0, 0), StripPixel(0, 3));
  EXPECT_EQ(hot->Pixel(2, 2), StripPixel(2, 5));
  EXPECT_EQ(pictures.GetPressedImage()->Pixel(2, 2), StripPixel(2, 8));
  EXPECT_EQ(pictures.GetNormalImage()->Pixel(0, 0), StripPixel(0, 0));

  TPngPictures button;
  button.SetImage(L"btn");
  button.SetCount(4);
  button.SetDisable(3);
  const auto disabled = button.GetDisableImage();
  ASSERT_NE(disabled, nullptr);
  // Frame 3 of "btn" starts at 166 x 3 = 498, and it keeps the blend mode given in the stream.
  EXPECT_EQ(disabled->Pixel(0, 0), StripPixel(498, 0));
  EXPECT_EQ(disabled->DrawMode(), TDrawMode::dmBlend);
  // Index 4 equals the count, so there is no frame to cut.
  button.SetDisable(4);
  EXPECT_EQ(button.GetDisableImage(), nullptr);
  // SourceSize is the size of the whole source, not of one frame.
  EXPECT_EQ(button.SourceSize(), (raster::TPoint{664, 48}));
}

TEST_F(PngPictures, WithoutSourceOrFramesThereIsNothingToCut) {
  TPngPictures pictures;
  EXPECT_EQ(pictures.GetNormalImage(), nullptr);
  EXPECT_EQ(pictures.GetSingleWidth(), 0);
  pictures.SetImage(L"no such picture");
  EXPECT_EQ(pictures.SourceImage(), nullptr);
  EXPECT_EQ(pictures.GetNormalImage(), nullptr);
  EXPECT_EQ(pictures.SourceSize(), (raster::TPoint{0, 0}));
  // A count of 0 or less: no frame and no division by it.
  pictures.SetImage(L"btn");
  // These include the lowest 32-bit value, which has no positive counterpart.
  for (const std::int32_t count : {0, -1, -2147483647 - 1}) {
    SCOPED_TRACE(count);
    pictures.SetCount(count);
    pictures.SetMultiLineMode(false);
    EXPECT_EQ(pictures.GetSingleWidth(), 0);
    // Side by side, only the width is divided, so the height stays the full 48. Multi-line mode
    // swaps which side becomes 0.
    EXPECT_EQ(pictures.GetSingleHeight(), 48);
    EXPECT_EQ(pictures.ExtractFrame(0), nullptr);
    pictures.SetMultiLineMode(true);
    EXPECT_EQ(pictures.GetSingleWidth(), 664);
    EXPECT_EQ(pictures.GetSingleHeight(), 0);
    EXPECT_EQ(pictures.ExtractFrame(0), nullptr);
  }
}

TEST_F(PngPictures, EightPassesConvergeOnTheBlendedStripPixel) {
  TPngPictures pictures;
  pictures.SetImage(L"fade");
  pictures.SetCount(1);
  const auto frame = pictures.GetNormalImage();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Pixel(0, 0), 0xFF123456u);
  EXPECT_EQ(frame->Pixel(1, 0), 0x80FFFFFFu);
  EXPECT_EQ(frame->Pixel(2, 0), 0x3AE6E6E6u);  // colour 230, alpha 58
  EXPECT_EQ(frame->Pixel(3, 0), 0x08676767u);  // colour 103, alpha 8
  EXPECT_EQ(frame->Pixel(6, 0), 0x00000000u);  // alpha 0 leaves the zero frame
  // Alpha 11 or less ends at alpha 0 (the colour creeps up, the alpha never leaves 0).
  for (std::uint32_t alpha = 1; alpha <= 11; ++alpha) {
    auto strip = std::make_unique<TMlSkinImage>();
    strip->SetSize(1, 1);
    strip->SetDrawMode(TDrawMode::dmBlend);
    strip->SetPixel(0, 0, (alpha << 24) | 0xFFFFFFu);
    const std::wstring name = L"alpha" + std::to_wstring(alpha);
    const TSkinStreamImage image{name, {}, TDrawMode::dmBlend, "TNearestResampler",
                                 1,    1,  PixelSpan(*strip)};
    LoadBuiltInImages(WriteSkinStream(std::span(&image, 1)));
    TPngPictures one;
    one.SetImage(name);
    one.SetCount(1);
    EXPECT_EQ(raster::AlphaComponent(one.ExtractFrame(0)->Pixel(0, 0)), 0) << alpha;
  }
}

TEST_F(PngPictures, SettersNotifyAsTheyShould) {
  TPngPictures pictures;
  int notified = 0;
  // The test only counts calls, so one lambda serves every setter.
  pictures.SetPicturesChanged([&] { ++notified; });
  EXPECT_EQ(notified, 1);  // the new handler runs once at once
  // Active, Count, Normal and Disable are each set to their current value and still notify. Hot 5
  // lies beyond the default count of 3 and is accepted. The first SetImage changes the name.
  const std::vector<std::pair<const char*, std::function<void()>>> notifying = {
      {"Active", [&] { pictures.SetActive(pictures.Active()); }},
      {"Count", [&] { pictures.SetCount(pictures.Count()); }},
      {"Normal", [&] { pictures.SetNormal(pictures.Normal()); }},
      {"Hot", [&] { pictures.SetHot(5); }},
      {"Disable", [&] { pictures.SetDisable(pictures.Disable()); }},
      {"Image", [&] { pictures.SetImage(L"btn"); }},
  };
  for (const auto& [name, set] : notifying) {
    notified = 0;
    set();
    EXPECT_EQ(notified, 1) << name;
  }
  notified = 0;
  // Setting the same image name again does not notify. SetPressed and SetMultiLineMode do not
  // notify even when the value changes.
  pictures.SetImage(L"btn");  // the current name
  pictures.SetPressed(7);
  pictures.SetPressed(7);
  pictures.SetMultiLineMode(true);
  EXPECT_EQ(notified, 0);
  EXPECT_EQ(pictures.Pressed(), 7);
  EXPECT_TRUE(pictures.MultiLineMode());
  // While locked, setters change state without notifying.
  pictures.Lock();
  pictures.SetCount(4);
  pictures.SetImage(L"关闭");
  EXPECT_EQ(notified, 0);
  pictures.UnLock();
  // Only one notification follows UnLock, so the two calls made while locked are not replayed one
  // by one.
  pictures.SetCount(4);
  EXPECT_EQ(notified, 1);
}

TEST_F(PngPictures, AssignCopiesEveryProperty) {
  TPngPictures source;
  source.SetActive(true);
  source.SetImage(L"关闭");
  source.SetCount(4);
  source.SetNormal(1);
  source.SetHot(2);
  source.SetPressed(3);
  source.SetDisable(0);
  source.SetMultiLineMode(true);
  TPngPictures copy;
  // The defaults of a new object, which Assign must overwrite.
  EXPECT_EQ(copy.Hot(), 1);
  EXPECT_EQ(copy.Pressed(), 2);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_FALSE(copy.Active());
  int notified = 0;
  copy.SetPicturesChanged([&] { ++notified; });
  // Clears the call made when the handler was installed.
  notified = 0;
  copy.Assign(source);
  // Active, Image, Count, Normal, Hot and Disable notify; Pressed and MultiLineMode do not.
  EXPECT_EQ(notified, 6);
  EXPECT_TRUE(copy.Active());
  EXPECT_EQ(copy.Image(), L"关闭");
  // The same name leads both objects to the same source image.
  EXPECT_EQ(copy.SourceImage(), source.SourceImage());
  EXPECT_EQ(copy.Count(), 4);
  EXPECT_EQ(copy.Normal(), 1);
  EXPECT_EQ(copy.Hot(), 2);
  EXPECT_EQ(copy.Pressed(), 3);
  EXPECT_EQ(copy.Disable(), 0);
  EXPECT_TRUE(copy.MultiLineMode());
}

}  // namespace
}  // namespace dorv::skin
