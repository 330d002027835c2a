#pragma once
// A deterministic stand-in for the platform's text drawing: fixed character cells, the DT_ layout
// rules that matter to the skin controls (prefix characters, line breaks, word breaking,
// ellipses, alignment, clipping, measuring), every call recorded, and the cells it would fill
// marked in the pixels with the text colour.

#include <cstdint>
#include <string>
#include <vector>

#include "raster/color32.h"
#include "raster/geometry.h"
#include "raster/text.h"

namespace dorv::raster {

struct TTextCall {
  TFont Font;
  std::wstring Text;
  TRect Rect;
  std::uint32_t Flags = 0;
  // The visible lines after prefix processing and breaking.
  std::vector<std::wstring> Lines;
  // Union of the filled cells (empty when measuring or nothing shows).
  TRect Marked;
};

class TRecordingTextRenderer final : public ITextRenderer {
 public:
  static std::int32_t CharWidth(const TFont& Font);
  static std::int32_t LineHeight(const TFont& Font);
  // The pixel a mark leaves: the colour's bytes, alpha 0 (as platform text drawing leaves it).
  static TColor32 MarkColor(const TFont& Font);

  // The surface marks go into; nullptr only records and measures.
  void Bind(TColor32* Bits, std::int32_t Width, std::int32_t Height);

  std::int32_t DrawText(const TFont& Font, const std::wstring& Text, TRect& Rect,
                        std::uint32_t Flags) override;

  const std::vector<TTextCall>& Calls() const { return FCalls; }
  void ClearCalls() { FCalls.clear(); }

 private:
  TColor32* FBits = nullptr;
  std::int32_t FWidth = 0;
  std::int32_t FHeight = 0;
  std::vector<TTextCall> FCalls;
};

}  // namespace dorv::raster
