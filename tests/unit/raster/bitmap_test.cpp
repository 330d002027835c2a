// The bitmap's size, properties, change notifications, copies of properties and pixels.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "raster/bitmap32.h"
#include "raster/errors.h"
#include "raster/memory_backend.h"

namespace dorv::raster {
namespace {

TEST(RasterColor, Color32Conversions) {
  // The arguments are red, green, blue and alpha, packed as 0xAARRGGBB; alpha defaults to 0xFF.
  EXPECT_EQ(Color32(0x12, 0x34, 0x56, 0x78), 0x78123456u);
  EXPECT_EQ(Color32(0x12, 0x34, 0x56), 0xFF123456u);
  // A platform colour is 0x00BBGGRR and always becomes opaque.
  EXPECT_EQ(Color32(TColor{0x00336699}), 0xFF996633u);
  // The high byte of a platform colour is dropped: 0x7F336699 gives red 0x99, green 0x66, blue
  // 0x33, opaque.
  EXPECT_EQ(Color32(TColor{0x7F336699}), 0xFF996633u);
  // System colours come from the installed lookup; without one, from the default desktop.
  EXPECT_EQ(Color32(clBtnFace), 0xFFF0F0F0u);
  EXPECT_EQ(Color32(clWindowText), 0xFF000000u);
  // The lookup returns 0x00BBGGRR for index 15, which clBtnFace reaches; 0x00C0B0A0 thus becomes
  // 0xFFA0B0C0. Every other index gets black. The lookup is global, so it is reset below to keep
  // it out of later tests.
  SetSysColorFunc([](int index) -> std::uint32_t { return index == 15 ? 0x00C0B0A0u : 0u; });
  EXPECT_EQ(Color32(clBtnFace), 0xFFA0B0C0u);
  EXPECT_EQ(Color32(SystemColor(5)), 0xFF000000u);
  SetSysColorFunc(nullptr);
  // With the lookup removed, index 5 falls back to the default desktop colour, white.
  EXPECT_EQ(Color32(SystemColor(5)), 0xFFFFFFFFu);
}

TEST(RasterBitmap, NewBitmapIsEmptyWithDefaults) {
  TBitmap32 bitmap;
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 0);
  EXPECT_EQ(bitmap.Bits(), nullptr);
  EXPECT_EQ(bitmap.Handle(), nullptr);
  EXPECT_EQ(bitmap.DrawMode(), TDrawMode::dmOpaque);
  EXPECT_EQ(bitmap.CombineMode(), TCombineMode::cmBlend);
  EXPECT_EQ(bitmap.WrapMode(), TWrapMode::wmClamp);
  EXPECT_EQ(bitmap.MasterAlpha(), 255u);
  EXPECT_EQ(bitmap.OuterColor(), 0u);
  EXPECT_EQ(bitmap.ResamplerClassName(), "TNearestResampler");
}

TEST(RasterBitmap, SetSizeMakesZeroPixelsAndKeepsThemForTheSameSize) {
  TBitmap32 bitmap;
  std::vector<std::string> events;
  bitmap.OnChange = [&](TThreadPersistent&) { events.push_back("change"); };
  bitmap.OnResize = [&](TCustomMap&) { events.push_back("resize"); };
  bitmap.OnHandleChanged = [&](TBitmap32&) { events.push_back("handle"); };

  EXPECT_TRUE(bitmap.SetSize(3, 2));
  // A new size fires the handle notification first, then OnChange, then OnResize.
  EXPECT_EQ(events, (std::vector<std::string>{"handle", "change", "resize"}));
  ASSERT_NE(bitmap.Bits(), nullptr);
  EXPECT_NE(bitmap.Handle(), nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bitmap.Bits()[i], 0u);
  EXPECT_EQ(bitmap.ClipRect(), MakeRect(0, 0, 3, 2));

  bitmap.Clear(0x12345678);
  events.clear();
  // Same dimensions: false, no notifications, and the pixels keep their cleared value.
  EXPECT_FALSE(bitmap.SetSize(3, 2));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(bitmap.Pixel(2, 1), 0x12345678u);

  // 2 by 3 has the same pixel count as 3 by 2 but is still a new size, so the pixels are zeroed
  // again.
  EXPECT_TRUE(bitmap.SetSize(2, 3));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bitmap.Bits()[i], 0u);
}

TEST(RasterBitmap, NegativeAndZeroSizes) {
  TBitmap32 bitmap;
  // Both sides negative counts as no change from the empty 0 by 0 bitmap.
  EXPECT_FALSE(bitmap.SetSize(-4, -1));
  // A zero height still records the width, but there are no pixels and Bits stays null.
  EXPECT_TRUE(bitmap.SetSize(5, 0));
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Bits(), nullptr);
  // Clear and FillRect on a bitmap with no pixels must simply do nothing.
  bitmap.Clear();
  bitmap.FillRect(0, 0, 5, 1, 0xFFFFFFFF);
  // A negative width is stored as 0 while the height is taken as given.
  EXPECT_TRUE(bitmap.SetSize(-3, 7));
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 7);
}

TEST(RasterBitmap, SurfaceFailureLeavesNoSurface) {
  TBitmap32 bitmap;
  bitmap.SetSize(4, 4);
  try {
    // 100000 by 100000 pixels at four bytes each is 40 000 000 000 bytes, which the surface cannot
    // provide.
    bitmap.SetSize(100000, 100000);
    FAIL() << "no error";
  } catch (const EBitmapError& e) {
    EXPECT_STREQ(e.what(), "Can't allocate the DIB handle");
  }
  // After the failure the old 4 by 4 surface is gone too, and a later SetSize works normally.
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Bits(), nullptr);
  EXPECT_EQ(bitmap.Handle(), nullptr);
  EXPECT_TRUE(bitmap.SetSize(2, 2));
  EXPECT_EQ(bitmap.Pixel(1, 1), 0u);
}

TEST(RasterBitmap, ClearAndResetAlpha) {
  TBitmap32 bitmap;
  bitmap.SetSize(2, 2);
  bitmap.Clear();
  // Clear with no colour fills with opaque black.
  EXPECT_EQ(bitmap.Pixel(1, 1), 0xFF000000u);
  bitmap.Clear(0x00336699);
  bitmap.SetPixel(0, 0, 0x80112233);
  // ResetAlpha forces alpha to 0xFF and keeps red, green and blue.
  bitmap.ResetAlpha();
  EXPECT_EQ(bitmap.Pixel(0, 0), 0xFF112233u);
  EXPECT_EQ(bitmap.Pixel(1, 1), 0xFF336699u);
  // Checked access outside the bitmap.
  EXPECT_EQ(bitmap.Pixel(2, 0), 0u);
  bitmap.SetPixel(-1, 0, 0xFFFFFFFF);
}

TEST(RasterBitmap, ChangedFiresOnlyOutsideUpdates) {
  TBitmap32 bitmap;
  bitmap.SetSize(4, 3);
  int changes = 0;
  std::vector<std::pair<TRect, std::uint32_t>> areas;
  bitmap.OnChange = [&](TThreadPersistent&) { ++changes; };
  bitmap.OnAreaChanged = [&](TCustomBitmap32&, const TRect& area, std::uint32_t info) {
    areas.emplace_back(area, info);
  };
  // Changed with no area fires OnChange once and OnAreaChanged with the whole bitmap and
  // kAreaInfoRect.
  bitmap.Changed();
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].first, MakeRect(0, 0, 4, 3));
  EXPECT_EQ(areas[0].second, kAreaInfoRect);

  // Changed with an area fires only OnAreaChanged, passing the caller's info value through.
  bitmap.Changed(MakeRect(1, 1, 2, 2), 7);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[1].first, MakeRect(1, 1, 2, 2));
  EXPECT_EQ(areas[1].second, 7u);

  bitmap.BeginUpdate();
  bitmap.BeginUpdate();
  // Updates nest; while the count is above zero neither Changed nor FillRectS notifies anything.
  bitmap.Changed();
  bitmap.FillRectS(0, 0, 4, 3, 0xFF000000);
  bitmap.EndUpdate();
  bitmap.Changed(MakeRect(0, 0, 1, 1));
  bitmap.EndUpdate();
  // EndUpdate fires nothing by itself.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(areas.size(), 2u);
  EXPECT_EQ(bitmap.UpdateCount(), 0);
  // Outside updates FillRectS reports exactly the rectangle it filled.
  bitmap.FillRectS(1, 0, 3, 2, 0xFF000000);
  ASSERT_EQ(areas.size(), 3u);
  EXPECT_EQ(areas[2].first, MakeRect(1, 0, 3, 2));
}

TEST(RasterBitmap, PropertySettersNotifyOnlyOnChange) {
  TBitmap32 bitmap;
  int changes = 0;
  bitmap.OnChange = [&](TThreadPersistent&) { ++changes; };
  // Setting a property to the value it already has fires nothing.
  bitmap.SetDrawMode(TDrawMode::dmOpaque);
  bitmap.SetMasterAlpha(255);
  EXPECT_EQ(changes, 0);
  bitmap.SetDrawMode(TDrawMode::dmBlend);
  bitmap.SetMasterAlpha(10);
  bitmap.SetOuterColor(0x10);
  EXPECT_EQ(changes, 3);
}

TEST(RasterBitmap, LockIsReentrantAndExclusive) {
  TBitmap32 bitmap;
  bitmap.Lock();
  bitmap.Lock();
  bool otherGotIt = false;
  std::thread other([&] {
    bitmap.Lock();
    otherGotIt = true;
    bitmap.Unlock();
  });
  // The 20 ms pause gives the other thread time to block; it must still wait, since this thread
  // holds two locks.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(otherGotIt);
  bitmap.Unlock();
  bitmap.Unlock();
  other.join();
  EXPECT_TRUE(otherGotIt);
}

TEST(RasterBitmap, ResamplerByClassName) {
  TBitmap32 bitmap;
  const TCustomResampler* before = &bitmap.Resampler();
  // Naming the resampler already in use succeeds and keeps the same object.
  EXPECT_TRUE(bitmap.SetResamplerClassName("TNearestResampler"));
  EXPECT_EQ(&bitmap.Resampler(), before);
  // An unknown name fails and leaves the resampler as it was.
  EXPECT_FALSE(bitmap.SetResamplerClassName("TNoSuchResampler"));
  EXPECT_EQ(&bitmap.Resampler(), before);
  EXPECT_EQ(bitmap.ResamplerClassName(), "TNearestResampler");
}

TEST(RasterBitmap, CopyPropertiesAndAssign) {
  TBitmap32 source;
  source.SetSize(3, 2);
  // Pixel i becomes 0x01020304 times i + 1, so each of the six pixels differs.
  for (int i = 0; i < 6; ++i) source.Bits()[i] = 0x01020304u * static_cast<TColor32>(i + 1);
  source.SetDrawMode(TDrawMode::dmBlend);
  source.SetCombineMode(TCombineMode::cmMerge);
  source.SetWrapMode(TWrapMode::wmMirror);
  source.SetMasterAlpha(77);
  source.SetOuterColor(0xFF00FF00);
  source.Font().Name = L"Courier";
  source.Font().Height = 15;
  source.Font().Color = 0x008000;

  TBitmap32 properties;
  source.CopyPropertiesTo(properties);
  EXPECT_EQ(properties.DrawMode(), TDrawMode::dmBlend);
  EXPECT_EQ(properties.CombineMode(), TCombineMode::cmMerge);
  EXPECT_EQ(properties.WrapMode(), TWrapMode::wmMirror);
  EXPECT_EQ(properties.MasterAlpha(), 77u);
  EXPECT_EQ(properties.OuterColor(), 0xFF00FF00u);
  EXPECT_EQ(properties.Font(), source.Font());
  // CopyPropertiesTo copies the modes, master alpha, outer colour and font but no size or pixels.
  EXPECT_TRUE(properties.Empty());

  TBitmap32 copy;
  copy.SetSize(9, 9);
  int changes = 0;
  copy.OnChange = [&](TThreadPersistent&) { ++changes; };
  copy.Assign(&source);
  // Assign resizes from 9 by 9 to 3 by 2 and copies pixels and properties, firing OnChange only
  // once; the copy gets a buffer of its own.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Height(), 2);
  EXPECT_EQ(std::vector<TColor32>(copy.Bits(), copy.Bits() + 6),
            std::vector<TColor32>(source.Bits(), source.Bits() + 6));
  EXPECT_EQ(copy.MasterAlpha(), 77u);
  EXPECT_EQ(copy.Font(), source.Font());
  EXPECT_NE(copy.Bits(), source.Bits());

  // A plain bitmap has no font to give or take.
  TCustomBitmap32 plain;
  // The properties are still copied between the two bitmap kinds.
  plain.Assign(&source);
  EXPECT_EQ(plain.DrawMode(), TDrawMode::dmBlend);
  // Assigning null leaves an empty 0 by 0 bitmap.
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Width(), 0);
  EXPECT_EQ(copy.Height(), 0);
}

TEST(RasterBitmap, BackendFactoryDecidesTheStorage) {
  // made is static so that the captureless lambda can reach it.
  static int made = 0;
  SetBackendFactory([]() -> std::unique_ptr<TCustomBackend> {
    ++made;
    return std::make_unique<TMemoryBackend>();
  });
  {
    TBitmap32 bitmap;
    TCustomBitmap32 plain;
  }
  SetBackendFactory(nullptr);
  TBitmap32 after;
  // Of the two bitmaps made while the factory was set, only one construction asked it, and after
  // the reset the factory is no longer called.
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace dorv::raster
