#pragma once
// Rendering a bitmap through an affine transformation; the skin cuts frames out of picture
// strips with integer translations.

#include "raster/bitmap32.h"
#include "raster/geometry.h"

namespace dorv::raster {

class TAffineTransformation {
 public:
  // x' = M11 x + M21 y + Dx, y' = M12 x + M22 y + Dy.
  struct TMatrix {
    double M11 = 1, M12 = 0, M21 = 0, M22 = 1, Dx = 0, Dy = 0;
  };

  TFloatRect SrcRect;
  TMatrix Matrix;

  // Back to the identity.
  void Clear() { Matrix = TMatrix{}; }
  // Each applies after what the transformation already does.
  void Translate(double Dx, double Dy);
  void Scale(double Sx, double Sy);

  TFloatPoint Transform(const TFloatPoint& P) const;
  // False when the transformation cannot be reversed.
  bool ReverseTransform(const TFloatPoint& P, TFloatPoint& Result) const;
  // The bounding box of SrcRect's image.
  TFloatRect GetTransformedBounds() const;
  TFloatRect GetTransformedBounds(const TFloatRect& Rect) const;
};

// Renders Src into Dst through T: every destination pixel of T's image of its source rectangle
// (cut to Src) is mapped back, sampled with Src's resampler and combined by Src's draw mode
// (dmBlend: BlendPixelEx with Src's master alpha). Nil bitmaps raise.
void TransformBitmap(TCustomBitmap32* Dst, const TCustomBitmap32* Src,
                     const TAffineTransformation& T);

}  // namespace dorv::raster
