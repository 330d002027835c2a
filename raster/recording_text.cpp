/*
 * Lays text out in fixed character cells so that drawing can be checked without a platform font.
 * DrawText removes prefix characters, splits the text into lines, and word-breaks them to the
 * rectangle's width in cells. With kDtCalcRect it only measures. Otherwise it shortens lines with
 * an ellipsis, places them, and fills each line's cell box with the mark colour, clipped to the
 * rectangle and to the surface given to Bind. Every call, whether measured or drawn, is appended
 * to FCalls together with its final lines and the union of cells it marked.
 */
#include "raster/recording_text.h"

#include <algorithm>

namespace dorv::raster {
namespace {

// "&&" shows one ampersand; "&x" shows x (the mnemonic underline is not modelled).
std::wstring StripPrefixes(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&') {
      // A lone trailing ampersand is dropped, so "A&&B&" becomes "A&B".
      if (i + 1 < text.size()) out.push_back(text[++i]);
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
  // Starting with one empty line means empty text yields one empty line; CRLF counts as a single
  // break, so "a\r\nb\n" gives "a", "b", "".
  std::vector<std::wstring> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\r' || c == L'\n') {
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      lines.emplace_back();
      continue;
    }
    lines.back().push_back(c);
  }
  return lines;
}

// Greedy breaking at blanks; a word wider than the line stays whole.
std::vector<std::wstring> BreakLine(const std::wstring& line, std::size_t maxChars) {
  std::vector<std::wstring> out;
  std::wstring current;
  std::size_t start = 0;
  // Using <= means a trailing blank still yields a final empty word; with maxChars 4, "ab cd"
  // needs 2+1+2 = 5 cells, so it breaks into "ab" and "cd".
  while (start <= line.size()) {
    std::size_t end = line.find(L' ', start);
    if (end == std::wstring::npos) end = line.size();
    const std::wstring word = line.substr(start, end - start);
    if (current.empty()) {
      current = word;
    } else if (current.size() + 1 + word.size() <= maxChars) {
      current += L' ';
      current += word;
    } else {
      out.push_back(current);
      current = word;
    }
    start = end + 1;
  }
  out.push_back(current);
  return out;
}

// A line wider than the rectangle, shortened as the ellipsis flag says: the end cut away, cut at
// the end of a word, or the middle of a path cut so that its last part stays.
std::wstring Ellipsize(const std::wstring& line, std::size_t maxChars, std::uint32_t flags) {
  static const std::wstring dots = L"...";
  if (line.size() <= maxChars) return line;
  // Room is what is left for text beside the dots; it is 0 when maxChars is 3 or less, so the line
  // shrinks to the dots plus any kept tail.
  const std::size_t room = maxChars > dots.size() ? maxChars - dots.size() : 0;
  if ((flags & kDtPathEllipsis) != 0) {
    // The tail keeps its backslash: "aa\bbbb\cc" with maxChars 8 gives room 5 and tail "\cc", so
    // the result is "aa...\cc", exactly 8 characters.
    const std::size_t slash = line.find_last_of(L'\\');
    if (slash != std::wstring::npos && slash > 0) {
      const std::wstring tail = line.substr(slash);
      if (tail.size() <= room) return line.substr(0, room - tail.size()) + dots + tail;
      return dots + tail.substr(0, room);
    }
  }
  if ((flags & kDtWordEllipsis) != 0) {
    // The search starts at room, so the kept words plus dots never exceed maxChars; a blank at
    // position 0 is ignored and plain end-cutting is used instead.
    const std::size_t blank = line.find_last_of(L' ', room);
    if (blank != std::wstring::npos && blank > 0) return line.substr(0, blank) + dots;
  }
  return line.substr(0, room) + dots;
}

}  // namespace

std::int32_t TRecordingTextRenderer::CharWidth(const TFont& Font) {
  // Half the height, rounded up and at least 1, so Height 11 gives 6-pixel cells; the minimum
  // keeps the divisions by cw in DrawText defined.
  return std::max<std::int32_t>(1, (Font.Height + 1) / 2);
}

std::int32_t TRecordingTextRenderer::LineHeight(const TFont& Font) {
  return std::max<std::int32_t>(1, Font.Height);
}

TColor32 TRecordingTextRenderer::MarkColor(const TFont& Font) {
  return Color32(Font.Color) & 0x00FFFFFFu;
}

void TRecordingTextRenderer::Bind(TColor32* Bits, std::int32_t Width, std::int32_t Height) {
  FBits = Bits;
  // Zero sizes without pixels make the surface bounds empty, so drawing then records calls and
  // fills no cells.
  FWidth = Bits != nullptr ? Width : 0;
  FHeight = Bits != nullptr ? Height : 0;
}

std::int32_t TRecordingTextRenderer::DrawText(const TFont& Font, const std::wstring& Text,
                                              TRect& Rect, std::uint32_t Flags) {
  // The call is built from Rect before kDtCalcRect changes it.
  TTextCall call{Font, Text, Rect, Flags, {}, {}};
  const std::wstring visible = (Flags & kDtNoPrefix) != 0 ? Text : StripPrefixes(Text);
  const bool singleLine = (Flags & kDtSingleLine) != 0;
  const std::int32_t cw = CharWidth(Font);
  const std::int32_t lh = LineHeight(Font);

  if (singleLine) {
    call.Lines.push_back(visible);
  } else {
    for (const std::wstring& line : SplitLines(visible)) {
      if ((Flags & kDtWordBreak) != 0) {
        // A negative width counts as 0 cells, which puts every word on a line of its own.
        const auto maxChars = static_cast<std::size_t>(std::max(Rect.Width(), 0) / cw);
        for (std::wstring& part : BreakLine(line, maxChars)) call.Lines.push_back(std::move(part));
      } else {
        call.Lines.push_back(line);
      }
    }
  }

  // With Height 11 (cw 6, lh 11), the lines "abc" and "de" measure 18 by 22 pixels.
  std::int32_t textWidth = 0;
  for (const std::wstring& line : call.Lines)
    textWidth = std::max(textWidth, static_cast<std::int32_t>(line.size()) * cw);
  const std::int32_t textHeight = static_cast<std::int32_t>(call.Lines.size()) * lh;

  // Measuring grows Rect from its left and top, applies no ellipsis and leaves Marked empty.
  if ((Flags & kDtCalcRect) != 0) {
    Rect.Right = Rect.Left + textWidth;
    Rect.Bottom = Rect.Top + textHeight;
    FCalls.push_back(std::move(call));
    return textHeight;
  }

  if ((Flags & (kDtEndEllipsis | kDtPathEllipsis | kDtWordEllipsis)) != 0) {
    const auto maxChars = static_cast<std::size_t>(std::max(Rect.Width(), 0) / cw);
    for (std::wstring& line : call.Lines) line = Ellipsize(line, maxChars, Flags);
  }

  std::int32_t top = Rect.Top;
  // Vertical placement applies only to single-line text; with a 20-pixel-high Rect, top moves down
  // by (20-11)/2 = 4.
  if (singleLine && (Flags & kDtVCenter) != 0) {
    top = Rect.Top + (Rect.Height() - lh) / 2;
  } else if (singleLine && (Flags & kDtBottom) != 0) {
    top = Rect.Bottom - lh;
  }
  const TRect bounds{0, 0, FWidth, FHeight};
  // kDtNoClip still stops at the surface edges.
  const TRect clip = (Flags & kDtNoClip) != 0 ? bounds : IntersectRect(Rect, bounds);
  const TColor32 mark = MarkColor(Font);
  for (std::size_t i = 0; i < call.Lines.size(); ++i) {
    const std::int32_t lineWidth = static_cast<std::int32_t>(call.Lines[i].size()) * cw;
    std::int32_t left = Rect.Left;
    if ((Flags & kDtCenter) != 0) {
      // A line wider than Rect starts left of Rect.Left; the clip cuts it.
      left = Rect.Left + (Rect.Width() - lineWidth) / 2;
    } else if ((Flags & kDtRight) != 0) {
      left = Rect.Right - lineWidth;
    }
    const std::int32_t lineTop = top + static_cast<std::int32_t>(i) * lh;
    const TRect cells = IntersectRect({left, lineTop, left + lineWidth, lineTop + lh}, clip);
    if (cells.IsEmpty()) continue;
    call.Marked = UnionRect(call.Marked, cells);
    for (std::int32_t y = cells.Top; y < cells.Bottom; ++y) {
      // Cells lie inside clip, and clip lies inside the surface, so the row pointer and the fill
      // stay in range.
      TColor32* row = FBits + static_cast<std::ptrdiff_t>(y) * FWidth;
      std::fill(row + cells.Left, row + cells.Right, mark);
    }
  }
  FCalls.push_back(std::move(call));
  return textHeight;
}

}  // namespace dorv::raster
