/*
 * Draws or measures text with DrawTextW, either into the context given to Bind or, when none is
 * bound, on a temporary context compatible with the screen. One font object is kept and made again
 * only when the requested font changes. The first time DrawText selects it into the bound context,
 * the font that was there is remembered, and Bind and the destructor put it back, so the kept font
 * can be deleted and the context is left as it was found.
 */
#include "ui/win32/gdi_text.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace dorv::ui {

// The raster layer's flags go to DrawTextW unchanged, so each must equal the platform constant.
static_assert(raster::kDtCenter == DT_CENTER && raster::kDtRight == DT_RIGHT &&
              raster::kDtVCenter == DT_VCENTER && raster::kDtBottom == DT_BOTTOM &&
              raster::kDtWordBreak == DT_WORDBREAK && raster::kDtSingleLine == DT_SINGLELINE &&
              raster::kDtExpandTabs == DT_EXPANDTABS && raster::kDtTabStop == DT_TABSTOP &&
              raster::kDtNoClip == DT_NOCLIP && raster::kDtExternalLeading == DT_EXTERNALLEADING &&
              raster::kDtCalcRect == DT_CALCRECT && raster::kDtNoPrefix == DT_NOPREFIX &&
              raster::kDtInternal == DT_INTERNAL && raster::kDtEditControl == DT_EDITCONTROL &&
              raster::kDtPathEllipsis == DT_PATH_ELLIPSIS &&
              raster::kDtEndEllipsis == DT_END_ELLIPSIS &&
              raster::kDtModifyString == DT_MODIFYSTRING &&
              raster::kDtRtlReading == DT_RTLREADING &&
              raster::kDtWordEllipsis == DT_WORD_ELLIPSIS &&
              raster::kDtNoFullWidthCharBreak == DT_NOFULLWIDTHCHARBREAK &&
              raster::kDtHidePrefix == DT_HIDEPREFIX && raster::kDtPrefixOnly == DT_PREFIXONLY);

TGdiTextRenderer::~TGdiTextRenderer() {
  // Deselects the kept font first, because GDI objects must not be deleted while still selected
  // into a context.
  Bind(nullptr);
  if (FFont != nullptr) DeleteObject(FFont);
}

void TGdiTextRenderer::Bind(HDC Dc) {
  // Nothing is put back when DrawText never selected a font into the old context.
  if (FDC != nullptr && FOldFont != nullptr) SelectObject(FDC, FOldFont);
  FDC = Dc;
  FOldFont = nullptr;
}

HFONT TGdiTextRenderer::FontHandle(const raster::TFont& Font) {
  if (FFont != nullptr && Font == FFontSpec) return FFont;
  LOGFONTW logFont{};
  // A negative height asks for that character height without internal leading: a height of 12
  // becomes -12.
  logFont.lfHeight = -Font.Height;
  logFont.lfWeight = (Font.Style & raster::fsBold) != 0 ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = (Font.Style & raster::fsItalic) != 0;
  logFont.lfUnderline = (Font.Style & raster::fsUnderline) != 0;
  logFont.lfStrikeOut = (Font.Style & raster::fsStrikeOut) != 0;
  logFont.lfCharSet = DEFAULT_CHARSET;
  logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logFont.lfQuality = DEFAULT_QUALITY;
  logFont.lfPitchAndFamily = DEFAULT_PITCH;
  // At most LF_FACESIZE - 1 characters are copied, so the zeroed last element always ends the name
  // and longer names are cut.
  const std::size_t length = std::min<std::size_t>(Font.Name.size(), LF_FACESIZE - 1);
  std::wmemcpy(logFont.lfFaceName, Font.Name.c_str(), length);
  HFONT font = CreateFontIndirectW(&logFont);
  // On failure the previous font, or nullptr, is kept, and DrawText then leaves the context's font
  // as it is.
  if (font == nullptr) return FFont;
  // The old font may still be selected: put the new one in first.
  if (FDC != nullptr && FOldFont != nullptr) SelectObject(FDC, font);
  if (FFont != nullptr) DeleteObject(FFont);
  FFont = font;
  FFontSpec = Font;
  return FFont;
}

std::int32_t TGdiTextRenderer::DrawText(const raster::TFont& Font, const std::wstring& Text,
                                        raster::TRect& Rect, std::uint32_t Flags) {
  HDC dc = FDC;
  HDC temporary = nullptr;
  if (dc == nullptr) {
    temporary = CreateCompatibleDC(nullptr);
    if (temporary == nullptr) return 0;
    dc = temporary;
  }
  HFONT font = FontHandle(Font);
  HGDIOBJ previous = nullptr;
  if (font != nullptr) {
    previous = SelectObject(dc, font);
    // Remembered only the first time, so later draws do not record the kept font as the original
    // one.
    if (dc == FDC && FOldFont == nullptr) FOldFont = previous;
  }
  // A negative colour names a system colour by its low byte; any other keeps only its low 24 bits,
  // so 0x01FF0000 draws as 0xFF0000.
  const COLORREF color = Font.Color < 0 ? GetSysColor(Font.Color & 0xFF)
                                        : static_cast<COLORREF>(Font.Color) & 0xFFFFFFu;
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  // DrawTextW may write into the text (DT_MODIFYSTRING): give it a buffer with room.
  std::vector<wchar_t> buffer(Text.begin(), Text.end());
  // Five spare characters: DT_MODIFYSTRING may add up to four for an ellipsis, and one more holds
  // the terminator.
  buffer.resize(Text.size() + 5, L'\0');
  RECT rect{Rect.Left, Rect.Top, Rect.Right, Rect.Bottom};
  // The result is the text height; with DT_CALCRECT the rectangle receives the measured size and
  // nothing is drawn.
  const int height = ::DrawTextW(dc, buffer.data(), static_cast<int>(Text.size()), &rect, Flags);
  // Flushes GDI's batch so the text is in the DIB bits before pixel code reads them.
  GdiFlush();
  Rect = {rect.left, rect.top, rect.right, rect.bottom};
  if (temporary != nullptr) {
    // The kept font is taken out of the temporary context before that context is deleted.
    if (previous != nullptr) SelectObject(temporary, previous);
    DeleteDC(temporary);
  }
  return height;
}

}  // namespace dorv::ui
