#include "raster/transformation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "raster/blend.h"
#include "raster/errors.h"

namespace dorv::raster {

void TAffineTransformation::Translate(double Dx, double Dy) {
  Matrix.Dx += Dx;
  Matrix.Dy += Dy;
}

void TAffineTransformation::Scale(double Sx, double Sy) {
  Matrix.M11 *= Sx;
  Matrix.M21 *= Sx;
  Matrix.Dx *= Sx;
  Matrix.M12 *= Sy;
  Matrix.M22 *= Sy;
  Matrix.Dy *= Sy;
}

TFloatPoint TAffineTransformation::Transform(const TFloatPoint& P) const {
  return {Matrix.M11 * P.X + Matrix.M21 * P.Y + Matrix.Dx,
          Matrix.M12 * P.X + Matrix.M22 * P.Y + Matrix.Dy};
}

bool TAffineTransformation::ReverseTransform(const TFloatPoint& P, TFloatPoint& Result) const {
  const double det = Matrix.M11 * Matrix.M22 - Matrix.M21 * Matrix.M12;
  if (det == 0) return false;
  const double x = P.X - Matrix.Dx;
  const double y = P.Y - Matrix.Dy;
  Result = {(Matrix.M22 * x - Matrix.M21 * y) / det, (Matrix.M11 * y - Matrix.M12 * x) / det};
  return true;
}

TFloatRect TAffineTransformation::GetTransformedBounds() const {
  return GetTransformedBounds(SrcRect);
}

TFloatRect TAffineTransformation::GetTransformedBounds(const TFloatRect& Rect) const {
  const TFloatPoint corners[4] = {
      Transform({Rect.Left, Rect.Top}), Transform({Rect.Right, Rect.Top}),
      Transform({Rect.Left, Rect.Bottom}), Transform({Rect.Right, Rect.Bottom})};
  TFloatRect bounds{corners[0].X, corners[0].Y, corners[0].X, corners[0].Y};
  for (const TFloatPoint& p : corners) {
    bounds.Left = std::min(bounds.Left, p.X);
    bounds.Top = std::min(bounds.Top, p.Y);
    bounds.Right = std::max(bounds.Right, p.X);
    bounds.Bottom = std::max(bounds.Bottom, p.Y);
  }
  return bounds;
}

namespace {

bool IsInteger(double v) {
  return std::floor(v) == v;
}

// Rendering's combine differs from a transfer's in one point: dmBlend always blends with
// BlendPixelEx, also at master alpha 255.
void CombineRendered(const TColor32* src, TColor32* dst, std::size_t count,
                     const TCombineInfo& info) {
  if (info.Mode == TDrawMode::dmBlend) {
    BlendRowEx(src, dst, count, std::min<std::uint32_t>(info.MasterAlpha, 255));
  } else {
    CombineRowByMode(src, dst, count, info);
  }
}

}  // namespace

void TransformBitmap(TCustomBitmap32* Dst, const TCustomBitmap32* Src,
                     const TAffineTransformation& T) {
  if (Dst == nullptr) throw EBitmapError(kErrDstNil);
  if (Src == nullptr) throw EBitmapError(kErrSrcNil);
  if (Dst->Empty() || Src->Empty()) return;
  const TFloatRect source{std::max(T.SrcRect.Left, 0.0), std::max(T.SrcRect.Top, 0.0),
                          std::min(T.SrcRect.Right, static_cast<double>(Src->Width())),
                          std::min(T.SrcRect.Bottom, static_cast<double>(Src->Height()))};
  if (source.Right <= source.Left || source.Bottom <= source.Top) return;
  TFloatPoint probe;
  if (!T.ReverseTransform({0, 0}, probe)) return;

  const TFloatRect image = T.GetTransformedBounds(source);
  const TRect area =
      IntersectRect({static_cast<std::int32_t>(std::max(std::floor(image.Left), -2147483648.0)),
                     static_cast<std::int32_t>(std::max(std::floor(image.Top), -2147483648.0)),
                     static_cast<std::int32_t>(std::min(std::ceil(image.Right), 2147483647.0)),
                     static_cast<std::int32_t>(std::min(std::ceil(image.Bottom), 2147483647.0))},
                    Dst->ClipRect());
  if (area.IsEmpty()) return;
  const TCombineInfo info = Src->CombineInfo();
  const auto width = static_cast<std::size_t>(area.Width());
  // Rendering a bitmap onto itself reads from a copy.
  TCustomBitmap32 copy;
  const TCustomBitmap32* pixels = Src;
  if (Src == Dst) {
    copy.Assign(Src);
    pixels = &copy;
  }

  const TAffineTransformation::TMatrix& m = T.Matrix;
  const bool translation = m.M11 == 1 && m.M22 == 1 && m.M12 == 0 && m.M21 == 0 &&
                           IsInteger(m.Dx) && IsInteger(m.Dy) && IsInteger(source.Left) &&
                           IsInteger(source.Top) && IsInteger(source.Right) &&
                           IsInteger(source.Bottom);
  if (translation) {
    // Pixel (x, y) takes source pixel (x - Dx, y - Dy): whole rows at once.
    const auto dx = static_cast<std::int32_t>(m.Dx);
    const auto dy = static_cast<std::int32_t>(m.Dy);
    for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
      CombineRendered(pixels->ScanLine(y - dy) + (area.Left - dx), Dst->ScanLine(y) + area.Left,
                      width, info);
    }
    Dst->Changed(area);
    return;
  }

  // Pixel centres are mapped back; those that land outside the source rectangle stay.
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
    TColor32* row = Dst->ScanLine(y);
    for (std::int32_t x = area.Left; x < area.Right; ++x) {
      TFloatPoint p;
      T.ReverseTransform({x + 0.5, y + 0.5}, p);
      if (p.X < source.Left || p.X >= source.Right || p.Y < source.Top || p.Y >= source.Bottom)
        continue;
      const TColor32 sample = Src->Resampler().GetSample(*pixels, p.X, p.Y);
      CombineRendered(&sample, &row[x], 1, info);
    }
  }
  Dst->Changed(area);
}

}  // namespace dorv::raster
