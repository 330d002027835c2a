/*
 * Makes a picture the size of Region with Source's properties, then renders Region into it eight
 * times through a translation that moves the region's top-left corner to the origin.
 */
#include "skin/frame_cut.h"

#include "raster/transformation.h"

namespace dorv::skin {

std::unique_ptr<TMlSkinImage> CutRegion(const TMlSkinImage& Source, const raster::TRect& Region) {
  auto image = std::make_unique<TMlSkinImage>();
  Source.CopyPropertiesTo(*image);
  image->SetSize(Region.Width(), Region.Height());
  if (image->Empty()) return image;
  raster::TAffineTransformation transformation;
  transformation.SrcRect = {static_cast<double>(Region.Left), static_cast<double>(Region.Top),
                            static_cast<double>(Region.Right), static_cast<double>(Region.Bottom)};
  // A whole-pixel translation lets TransformBitmap copy whole rows: region (10,20)-(30,40) lands
  // at (0,0)-(20,20).
  transformation.Translate(-Region.Left, -Region.Top);
  for (int pass = 0; pass < 8; ++pass)
    raster::TransformBitmap(image.get(), &Source, transformation);
  return image;
}

}  // namespace dorv::skin
