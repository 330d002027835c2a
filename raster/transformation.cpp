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

// A bound of the drawn area as a 32-bit coordinate, checked before the conversion: bounds past
// the range stop at its ends; one that is not a number counts as 0 (every pixel is still mapped
// back and checked against the source on its own).
std::int32_t ClampToInt32(double v) {
  if (!(v == v)) return 0;
  return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// A 32-bit translation, or none when the offset lies past the 32-bit range (then the image of a
// source inside any bitmap misses every 32-bit destination pixel).
bool ToInt32(double v, std::int32_t& result) {
  if (!(v >= -2147483648.0 && v <= 2147483647.0)) return false;
  result = static_cast<std::int32_t>(v);
  return true;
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
  // Written so that a rectangle with an edge that is not a number draws nothing.
  if (!(source.Right > source.Left && source.Bottom > source.Top)) return;
  TFloatPoint probe;
  if (!T.ReverseTransform({0, 0}, probe)) return;

  const TFloatRect image = T.GetTransformedBounds(source);
  const TRect area =
      IntersectRect({ClampToInt32(std::floor(image.Left)), ClampToInt32(std::floor(image.Top)),
                     ClampToInt32(std::ceil(image.Right)), ClampToInt32(std::ceil(image.Bottom))},
                    Dst->ClipRect());
  if (area.IsEmpty()) return;
  const TCombineInfo info = Src->CombineInfo();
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
    // Pixel (x, y) takes source pixel (x - Dx, y - Dy): whole rows at once, only where the
    // source rectangle has them.
    std::int32_t dx = 0, dy = 0;
    if (!ToInt32(m.Dx, dx) || !ToInt32(m.Dy, dy)) return;
    const auto sourceLeft = static_cast<std::int64_t>(source.Left);
    const auto sourceTop = static_cast<std::int64_t>(source.Top);
    const TRect shown =
        ClipWideRect({sourceLeft + dx, sourceTop + dy, static_cast<std::int64_t>(source.Right) + dx,
                      static_cast<std::int64_t>(source.Bottom) + dy},
                     area);
    if (shown.IsEmpty()) return;
    const auto shownWidth = static_cast<std::size_t>(shown.Width());
    for (std::int32_t y = shown.Top; y < shown.Bottom; ++y) {
      CombineRendered(pixels->ScanLine(y - dy) + (shown.Left - dx), Dst->ScanLine(y) + shown.Left,
                      shownWidth, info);
    }
    Dst->Changed(shown);
    return;
  }

  // Pixel centres are mapped back; those that land outside the source rectangle stay.
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
    TColor32* row = Dst->ScanLine(y);
    for (std::int32_t x = area.Left; x < area.Right; ++x) {
      TFloatPoint p;
      T.ReverseTransform({x + 0.5, y + 0.5}, p);
      if (!(p.X >= source.Left && p.X < source.Right && p.Y >= source.Top && p.Y < source.Bottom))
        continue;
      const TColor32 sample = Src->Resampler().GetSample(*pixels, p.X, p.Y);
      CombineRendered(&sample, &row[x], 1, info);
    }
  }
  Dst->Changed(area);
}

}  // namespace dorv::raster
