#include "raster/transfer.h"

#include <cmath>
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
  DstX += src.Left - SrcRect.Left;
  DstY += src.Top - SrcRect.Top;
  const TRect dst = IntersectRect(OffsetRect(src, DstX - src.Left, DstY - src.Top),
                                  IntersectRect(DstClip, Dst->BoundsRect()));
  if (dst.IsEmpty()) return;
  const std::int32_t sx = src.Left + dst.Left - DstX;
  const std::int32_t sy = src.Top + dst.Top - DstY;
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

void StretchTransfer(TCustomBitmap32* Dst, TRect DstRect, const TRect& DstClip,
                     const TCustomBitmap32* Src, TRect SrcRect, const TCustomResampler& Resampler,
                     const TCombineInfo& Info) {
  CheckBitmaps(Dst, Src);
  if (SrcRect.IsEmpty()) return;

  // A source rectangle reaching outside the source is cut, and the destination in proportion.
  const double sx = static_cast<double>(DstRect.Width()) / SrcRect.Width();
  const double sy = static_cast<double>(DstRect.Height()) / SrcRect.Height();
  if (SrcRect.Left < 0) {
    DstRect.Left += static_cast<std::int32_t>(std::ceil(-SrcRect.Left * sx));
    SrcRect.Left = 0;
  }
  if (SrcRect.Top < 0) {
    DstRect.Top += static_cast<std::int32_t>(std::ceil(-SrcRect.Top * sy));
    SrcRect.Top = 0;
  }
  if (SrcRect.Right > Src->Width()) {
    DstRect.Right -= static_cast<std::int32_t>(std::floor((SrcRect.Right - Src->Width()) * sx));
    SrcRect.Right = Src->Width();
  }
  if (SrcRect.Bottom > Src->Height()) {
    DstRect.Bottom -= static_cast<std::int32_t>(std::floor((SrcRect.Bottom - Src->Height()) * sy));
    SrcRect.Bottom = Src->Height();
  }

  if (NothingToDraw(*Dst, *Src, Info) || SrcRect.IsEmpty() || DstRect.IsEmpty()) return;
  const TRect clip = IntersectRect(DstClip, Dst->BoundsRect());
  if (IntersectRect(DstRect, clip).IsEmpty()) return;

  if (DstRect.Width() == SrcRect.Width() && DstRect.Height() == SrcRect.Height()) {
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
