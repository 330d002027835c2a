// Text output through the portable stand-in: what is recorded, measured and marked.
#include <gtest/gtest.h>

#include "raster/bitmap32.h"
#include "raster/memory_backend.h"
#include "tests/unit/raster/raster_test_util.h"

namespace dorv::raster {
namespace {

using Rows = std::vector<std::string>;

// Uses a 12 x 6 opaque black bitmap with font height 2, so each character the recording renderer
// marks is a cell 1 pixel wide and 2 high.
class RasterText : public ::testing::Test {
 protected:
  void SetUp() override {
    bitmap.SetSize(12, 6);
    bitmap.Clear(0xFF000000);
    // Character cells of 1 x 2 pixels.
    bitmap.Font().Height = 2;
    // A mark painted in this colour reads back as 0x00FF0000, which is the value Show maps to '#'.
    bitmap.Font().Color = 0x0000FF;  // red, as 0x00BBGGRR
  }
  // The recorder is reached by casting the backend to TMemoryBackend, so the bitmap must use the
  // memory backend.
  TRecordingTextRenderer& Recorder() {
    return static_cast<TMemoryBackend&>(bitmap.Backend()).Recorder();
  }
  // '.' is the cleared background and '#' a marked pixel; any other colour shows as '?'.
  Rows Show() const { return testing::Picture(bitmap, {{0xFF000000, '.'}, {0x00FF0000, '#'}}); }
  TBitmap32 bitmap;
};

TEST_F(RasterText, TextoutRecordsMarksAndReportsTheArea) {
  std::vector<TRect> areas;
  bitmap.OnAreaChanged = [&](TCustomBitmap32&, const TRect& area, std::uint32_t) {
    areas.push_back(area);
  };
  const TRect rect = MakeRect(1, 1, 12, 6);
  // The return value is the text height: one line at font height 2.
  EXPECT_EQ(bitmap.Textout(rect, kDtLeft, L"a&bc"), 2);
  EXPECT_EQ(Show(), (Rows{"............", ".###........", ".###........", "............",
                          "............", "............"}));
  ASSERT_EQ(Recorder().Calls().size(), 1u);
  const TTextCall& call = Recorder().Calls()[0];
  EXPECT_EQ(call.Text, L"a&bc");
  EXPECT_EQ(call.Lines, (std::vector<std::wstring>{L"abc"}));
  EXPECT_EQ(call.Font, bitmap.Font());
  EXPECT_EQ(call.Rect, rect);
  // The prefix '&' is dropped, leaving three cells: x 1 + 3 = 4 and y 1 + 2 = 3.
  EXPECT_EQ(call.Marked, MakeRect(1, 1, 4, 3));
  // The change notice covers the whole rectangle passed in, not only the marked cells.
  EXPECT_EQ(areas, (std::vector<TRect>{rect}));
}

TEST_F(RasterText, AlignmentFlags) {
  struct TCase {
    std::uint32_t flags;
    TRect marked;
  };
  // Two cells in a 12 x 6 rectangle: centred left = (12 - 2) / 2 = 5, right-aligned left = 10,
  // vertically centred top = (6 - 2) / 2 = 2, bottom-aligned top = 4.
  const TCase cases[] = {
      {kDtCenter | kDtVCenter | kDtSingleLine, MakeRect(5, 2, 7, 4)},   // 0x25
      {kDtVCenter | kDtSingleLine, MakeRect(0, 2, 2, 4)},               // 0x24
      {kDtRight | kDtVCenter | kDtSingleLine, MakeRect(10, 2, 12, 4)},  // 0x26
      {kDtRight | kDtBottom | kDtSingleLine, MakeRect(10, 4, 12, 6)},
      {kDtBottom, MakeRect(0, 0, 2, 2)},  // vertical flags need a single line
  };
  for (const TCase& c : cases) {
    // Clearing first makes at(0) the call of the current case.
    Recorder().ClearCalls();
    bitmap.Textout(MakeRect(0, 0, 12, 6), c.flags, L"ab");
    EXPECT_EQ(Recorder().Calls().at(0).Marked, c.marked) << c.flags;
  }
}

TEST_F(RasterText, LinesPrefixesAndWordBreaks) {
  TRect rect = MakeRect(0, 0, 8, 6);
  // "\r\n" and "\n" both end a line, and "&&" leaves one '&'. Three lines at height 2 give a
  // height of 6, and the widest line, "two&x", gives a width of 5.
  bitmap.Textout(rect, kDtCalcRect, L"one\r\ntwo&&x\nz");
  EXPECT_EQ(Recorder().Calls().back().Lines, (std::vector<std::wstring>{L"one", L"two&x", L"z"}));
  EXPECT_EQ(rect, MakeRect(0, 0, 5, 6));
  // Measuring changes no pixel.
  EXPECT_EQ(Show()[0], "............");

  rect = MakeRect(0, 0, 8, 6);
  // With kDtNoPrefix the '&' is kept as a character, giving 3 cells on one line of height 2.
  bitmap.Textout(rect, kDtCalcRect | kDtNoPrefix | kDtSingleLine, L"a&b");
  EXPECT_EQ(rect, MakeRect(0, 0, 3, 2));

  // In a width of 6, "ab cd" (5) fits, "efghijkl" (8) becomes its own line, and "k" follows. The
  // space inside "ab cd" is marked too.
  bitmap.Textout(MakeRect(0, 0, 6, 6), kDtWordBreak, L"ab cd efghijkl k");
  EXPECT_EQ(Recorder().Calls().back().Lines,
            (std::vector<std::wstring>{L"ab cd", L"efghijkl", L"k"}));
  // A word wider than the line stays whole and is clipped to the rectangle.
  EXPECT_EQ(Show(), (Rows{"#####.......", "#####.......", "######......", "######......",
                          "#...........", "#..........."}));

  bitmap.Clear(0xFF000000);
  // kDtNoClip lets the third cell mark pixels beyond the 2-wide rectangle.
  bitmap.Textout(MakeRect(0, 0, 2, 2), kDtNoClip, L"abc");
  EXPECT_EQ(Show()[1], "###.........");
}

// One cell per character makes Width a character count. End ellipsis keeps Width - 3 characters
// plus "..."; word ellipsis ends at a whole word if one fits. Path ellipsis keeps the last
// component and cuts the front; when the last component alone is too wide, its end is cut. "..."
// can be wider than the rectangle.
TEST_F(RasterText, EllipsesShortenLinesWiderThanTheRectangle) {
  struct Case {
    std::uint32_t Flags;
    const wchar_t* Text;
    std::int32_t Width;
    std::vector<std::wstring> Lines;
  } cases[] = {
      {kDtSingleLine | kDtEndEllipsis, L"Microsoft Visual C++", 10, {L"Microso..."}},
      {kDtSingleLine | kDtEndEllipsis, L"fits", 10, {L"fits"}},
      {kDtSingleLine | kDtEndEllipsis, L"abcdef", 2, {L"..."}},
      {kDtSingleLine | kDtWordEllipsis, L"Microsoft Visual C++", 12, {L"Microsoft..."}},
      {kDtSingleLine | kDtWordEllipsis, L"Microsoft Visual C++", 8, {L"Micro..."}},
      {kDtSingleLine | kDtPathEllipsis,
       L"C:\\Windows\\System32\\msvcr80.dll",
       20,
       {L"C:\\Wi...\\msvcr80.dll"}},
      {kDtSingleLine | kDtPathEllipsis, L"C:\\a\\averyveryverylongname.dll", 10, {L"...\\averyv"}},
      {kDtSingleLine | kDtPathEllipsis, L"no path at all", 8, {L"no pa..."}},
      // Without an ellipsis flag a long line is only clipped.
      {kDtSingleLine, L"Microsoft Visual C++", 10, {L"Microsoft Visual C++"}},
      // Word breaking comes first; each line is then shortened.
      {kDtWordBreak | kDtEndEllipsis,
       L"Dorv installs runtimes",
       7,
       {L"Dorv", L"inst...", L"runt..."}},
      // A single line is never broken.
      {kDtWordBreak | kDtSingleLine, L"ab cd", 2, {L"ab cd"}},
  };
  bitmap.SetSize(40, 6);
  bitmap.Font().Height = 2;
  for (const Case& c : cases) {
    Recorder().ClearCalls();
    bitmap.Textout(MakeRect(0, 0, c.Width, 6), c.Flags, c.Text);
    EXPECT_EQ(Recorder().Calls().at(0).Lines, c.Lines) << c.Flags << " " << c.Width;
  }
  // The marks cover the shortened line.
  bitmap.Clear(0xFF000000);
  Recorder().ClearCalls();
  // "ab..." is exactly the 5-cell width, so the marks fill the rectangle.
  bitmap.Textout(MakeRect(0, 0, 5, 2), kDtSingleLine | kDtEndEllipsis, L"abcdefgh");
  EXPECT_EQ(Recorder().Calls().at(0).Marked, MakeRect(0, 0, 5, 2));
  // Measuring wants the whole text.
  TRect measured = MakeRect(0, 0, 5, 2);
  bitmap.Textout(measured, kDtCalcRect | kDtSingleLine | kDtEndEllipsis, L"abcdefgh");
  EXPECT_EQ(measured, MakeRect(0, 0, 8, 2));
}

TEST_F(RasterText, SystemColoursAndMeasuringWithoutSurface) {
  // The system colour clWindowText is resolved before marking; here it becomes 0x00000000.
  bitmap.Font().Color = clWindowText;
  bitmap.Textout(MakeRect(0, 0, 12, 6), 0, L"x");
  EXPECT_EQ(bitmap.Pixel(0, 0), TRecordingTextRenderer::MarkColor(bitmap.Font()));
  EXPECT_EQ(bitmap.Pixel(0, 0), 0x00000000u);

  // A bitmap with no pixels can still measure text: at height 11 each of the four characters
  // measures 6 wide, and the line height, 11, is returned.
  TBitmap32 empty;
  empty.Font().Height = 11;
  TRect rect = MakeRect(3, 4, 3, 4);
  EXPECT_EQ(empty.Textout(rect, kDtCalcRect, L"abcd"), 11);
  EXPECT_EQ(rect, MakeRect(3, 4, 3 + 4 * 6, 15));
  // Drawing onto a bitmap with no pixels is still recorded, but nothing is marked.
  empty.Textout(MakeRect(0, 0, 9, 9), 0, L"abcd");
  EXPECT_TRUE(
      static_cast<TMemoryBackend&>(empty.Backend()).Recorder().Calls().back().Marked.IsEmpty());
}

}  // namespace
}  // namespace dorv::raster
