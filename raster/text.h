#pragma once
// Text drawing into a bitmap's pixels: one interface with the platform's DrawText semantics.
// The Windows backend draws with DrawTextW; the portable build has a recording stand-in.

#include <cstdint>
#include <string>

#include "raster/color32.h"
#include "raster/geometry.h"

namespace dorv::raster {

// The platform's DT_ flag values.
constexpr std::uint32_t kDtTop = 0x00000000;
constexpr std::uint32_t kDtLeft = 0x00000000;
constexpr std::uint32_t kDtCenter = 0x00000001;
constexpr std::uint32_t kDtRight = 0x00000002;
constexpr std::uint32_t kDtVCenter = 0x00000004;
constexpr std::uint32_t kDtBottom = 0x00000008;
constexpr std::uint32_t kDtWordBreak = 0x00000010;
constexpr std::uint32_t kDtSingleLine = 0x00000020;
constexpr std::uint32_t kDtExpandTabs = 0x00000040;
constexpr std::uint32_t kDtTabStop = 0x00000080;
constexpr std::uint32_t kDtNoClip = 0x00000100;
constexpr std::uint32_t kDtExternalLeading = 0x00000200;
constexpr std::uint32_t kDtCalcRect = 0x00000400;
constexpr std::uint32_t kDtNoPrefix = 0x00000800;
constexpr std::uint32_t kDtInternal = 0x00001000;
constexpr std::uint32_t kDtEditControl = 0x00002000;
constexpr std::uint32_t kDtPathEllipsis = 0x00004000;
constexpr std::uint32_t kDtEndEllipsis = 0x00008000;
constexpr std::uint32_t kDtModifyString = 0x00010000;
constexpr std::uint32_t kDtRtlReading = 0x00020000;
constexpr std::uint32_t kDtWordEllipsis = 0x00040000;
constexpr std::uint32_t kDtNoFullWidthCharBreak = 0x00080000;
constexpr std::uint32_t kDtHidePrefix = 0x00100000;
constexpr std::uint32_t kDtPrefixOnly = 0x00200000;

enum TFontStyle : std::uint8_t {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};
using TFontStyles = std::uint8_t;

struct TFont {
  std::wstring Name = L"Tahoma";
  // Character height in pixels (without internal leading).
  std::int32_t Height = 11;
  TFontStyles Style = 0;
  TColor Color = clWindowText;
  friend bool operator==(const TFont&, const TFont&) = default;
};

class ITextRenderer {
 public:
  virtual ~ITextRenderer() = default;
  // Draws Text in Font's colour over the pixels, transparently, with the DT_ Flags; with
  // kDtCalcRect it only measures and widens or heightens Rect. Returns the text height.
  virtual std::int32_t DrawText(const TFont& Font, const std::wstring& Text, TRect& Rect,
                                std::uint32_t Flags) = 0;
};

}  // namespace dorv::raster
