#include "raster/transfer.h"

#include <vector>

#include "raster/errors.h"

namespace dorv::raster {
namespace {

void CheckBitmaps(const TCustomBitmap32* Dst, const TCustomBitmap32* Src) {
  if (Dst == nullptr) throw EBitmapError(kErrDstNil);
  if (Src == nullptr) throw EBitmapError(kErrSrcNil);
}

bool NothingToDraw(const TCustomBitmap32& Dst, const TCustomBitmap32& Src,
                   const TCombineInfo& Info) {
  return Src.Empty() || Dst.Empty() || (Info.Mode == TDrawMode::dmBlend && Info.MasterAlpha == 0);
}

}  // namespace

void BlockTransfer(TCustomBitmap32* Dst, std::int32_t DstX, std::int32_t DstY, const TRect& DstClip,
                   const TCustomBitmap32* Src, TRect SrcRect, const TCombineInfo& Info) {
  CheckBitmaps(Dst, Src);
  if (NothingToDraw(*Dst, *Src, Info)) return;
  const TRect src = IntersectRect(SrcRect, Src->BoundsRect());
  if (src.IsEmpty()) return;
  // Where the cut source lands: a far-off source rectangle can move it past the 32-bit range.
  const std::int64_t left = std::int64_t{DstX} + src.Left - SrcRect.Left;
  const std::int64_t top = std::int64_t{DstY} + src.Top - SrcRect.Top;
  const TRect dst = ClipWideRect({left, top, left + src.Width(), top + src.Height()},
                                 IntersectRect(DstClip, Dst->BoundsRect()));
  if (dst.IsEmpty()) return;
  const auto sx = static_cast<std::int32_t>(src.Left + (dst.Left - left));
  const auto sy = static_cast<std::int32_t>(src.Top + (dst.Top - top));
  const auto width = static_cast<std::size_t>(dst.Width());

  // Drawing a bitmap onto itself reads from a copy, so overlapping areas come out right.
  std::vector<TColor32> copy;
  if (Src == Dst) {
    copy.resize(width * static_cast<std::size_t>(dst.Height()));
    for (std::int32_t y = 0; y < dst.Height(); ++y) {
      const TColor32* row = Src->ScanLine(sy + y) + sx;
      std::copy(row, row + width, copy.begin() + static_cast<std::ptrdiff_t>(width) * y);
    }
  }
  for (std::int32_t y = 0; y < dst.Height(); ++y) {
    const TColor32* srcRow = copy.empty() ? Src->ScanLine(sy + y) + sx
                                          : copy.data() + static_cast<std::ptrdiff_t>(width) * y;
    CombineRowByMode(srcRow, Dst->ScanLine(dst.Top + y) + dst.Left, width, Info);
  }
  Dst->Changed(dst);
}

namespace {

// Ceil(n·d / s) and Floor(n·d / s) for an overhang n < s; with s, d < 2^32 the sums stay below
// 2^64.
std::int64_t CeilScaled(std::int64_t n, std::int64_t d, std::int64_t s) {
  const auto product = static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(d);
  return static_cast<std::int64_t>((product + static_cast<std::uint64_t>(s) - 1) /
                                   static_cast<std::uint64_t>(s));
}

std::int64_t FloorScaled(std::int64_t n, std::int64_t d, std::int64_t s) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(d) /
                                   static_cast<std::uint64_t>(s));
}

}  // namespace

void StretchTransfer(TCustomBitmap32* Dst, TRect DstRect, const TRect& DstClip,
                     const TCustomBitmap32* Src, TRect SrcRect, const TCustomResampler& Resampler,
                     const TCombineInfo& Info) {
  CheckBitmaps(Dst, Src);
  // Empty and mirrored rectangles draw nothing, whatever a cut would do to them.
  if (SrcRect.IsEmpty() || DstRect.IsEmpty()) return;

  // A source rectangle reaching outside the source is cut, and the destination in proportion:
  // an overhang of n of s source pixels moves a destination edge of a d-pixel span by n·d/s,
  // rounded inwards.
  const TRect src = IntersectRect(SrcRect, Src->BoundsRect());
  if (src.IsEmpty()) return;
  const std::int64_t sw = SrcRect.WideWidth(), sh = SrcRect.WideHeight();
  const std::int64_t dw = DstRect.WideWidth(), dh = DstRect.WideHeight();
  // Each cut edge stays between the original edges, so it fits 32 bits.
  DstRect =
      TRect{static_cast<std::int32_t>(DstRect.Left +
                                      CeilScaled(src.Left - std::int64_t{SrcRect.Left}, dw, sw)),
            static_cast<std::int32_t>(DstRect.Top +
                                      CeilScaled(src.Top - std::int64_t{SrcRect.Top}, dh, sh)),
            static_cast<std::int32_t>(DstRect.Right -
                                      FloorScaled(std::int64_t{SrcRect.Right} - src.Right, dw, sw)),
            static_cast<std::int32_t>(
                DstRect.Bottom - FloorScaled(std::int64_t{SrcRect.Bottom} - src.Bottom, dh, sh))};
  SrcRect = src;

  if (NothingToDraw(*Dst, *Src, Info) || DstRect.IsEmpty()) return;
  const TRect clip = IntersectRect(DstClip, Dst->BoundsRect());
  if (IntersectRect(DstRect, clip).IsEmpty()) return;

  if (DstRect.WideWidth() == SrcRect.Width() && DstRect.WideHeight() == SrcRect.Height()) {
    BlockTransfer(Dst, DstRect.Left, DstRect.Top, clip, Src, SrcRect, Info);
    return;
  }
  if (Src == Dst) {
    // The resampler reads while rows are written: give it a copy.
    TCustomBitmap32 copy;
    copy.Assign(Src);
    Resampler.Transfer(*Dst, DstRect, clip, copy, SrcRect, Info);
  } else {
    Resampler.Transfer(*Dst, DstRect, clip, *Src, SrcRect, Info);
  }
  Dst->Changed(IntersectRect(DstRect, clip));
}

void TCustomBitmap32::Draw(std::int32_t DstX, std::int32_t DstY, const TCustomBitmap32* Src) {
  if (Src != nullptr) Src->DrawTo(this, DstX, DstY);
}

void TCustomBitmap32::Draw(const TRect& DstRect, const TRect& SrcRect, const TCustomBitmap32* Src) {
  if (Src != nullptr) Src->DrawTo(this, DstRect, SrcRect);
}

void TCustomBitmap32::DrawTo(TCustomBitmap32* Dst, std::int32_t DstX, std::int32_t DstY) const {
  DrawTo(Dst, DstX, DstY, BoundsRect());
}

void TCustomBitmap32::DrawTo(TCustomBitmap32* Dst, std::int32_t DstX, std::int32_t DstY,
                             const TRect& SrcRect) const {
  if (Dst == nullptr) throw EBitmapError(kErrDstNil);
  BlockTransfer(Dst, DstX, DstY, Dst->ClipRect(), this, SrcRect, CombineInfo());
}

void TCustomBitmap32::DrawTo(TCustomBitmap32* Dst, const TRect& DstRect) const {
  DrawTo(Dst, DstRect, BoundsRect());
}

void TCustomBitmap32::DrawTo(TCustomBitmap32* Dst, const TRect& DstRect,
                             const TRect& SrcRect) const {
  if (Dst == nullptr) throw EBitmapError(kErrDstNil);
  StretchTransfer(Dst, DstRect, Dst->ClipRect(), this, SrcRect, Resampler(), CombineInfo());
}

}  // namespace dorv::raster
