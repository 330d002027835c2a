#pragma once
// Fitting skin pictures to a control's size: the four fill types, the three-by-three stretch that
// keeps corners and stretches edges and centre, three-slice stretches along one axis, cutting a
// picture into equal bands or edge-middle-edge slices, and the centred crop.
//
// Two copies are used, as each operation says: a framed copy (the bitmap's scaled transfer,
// nearest pixel, combined by the picture's draw mode) and a platform copy (the device block copy:
// all four bytes of each pixel, alpha included). Every new picture starts with the source's
// properties and all pixels 0 and belongs to the caller. A nil picture draws nothing and gives
// nil or no pictures.

#include <cstdint>
#include <memory>
#include <vector>

#include "raster/geometry.h"
#include "skin/skin_image.h"

namespace dorv::skin {

using TDynMlSkinImage = std::vector<std::unique_ptr<TMlSkinImage>>;

enum class TMlPngFillType { ftNormal, ftTile, ftAutoStretch, ftCenter };

void DrawFilled(const TMlSkinImage* Image, raster::TBitmap32& Bitmap, TMlPngFillType FillType);
// Image repeated from (OffsetX, OffsetY) over the bitmap, clipped at its edges.
void DrawTiled(const TMlSkinImage* Image, raster::TBitmap32& Bitmap, std::int32_t OffsetX,
               std::int32_t OffsetY);
// The three-by-three stretch over the whole bitmap with margins of a third of the picture (at
// least 1); a side of the bitmap's size is copied piecewise 1:1 along it.
void DrawAutoStretch(const TMlSkinImage* Image, raster::TBitmap32& Bitmap, bool UsePlatformCopy);
// Corners keep their size, edges stretch along themselves, the centre (a rectangle of Image)
// stretches both ways.
void DrawNineGrid(const TMlSkinImage* Image, raster::TBitmap32& Bitmap, const raster::TRect& Centre,
                  bool UsePlatformCopy);
std::unique_ptr<TMlSkinImage> StretchToSize(const TMlSkinImage* Image, std::int32_t Width,
                                            std::int32_t Height);
// N bands of height (height div N), cut like picture-strip frames; none when N is below 1.
void SplitRows(const TMlSkinImage* Image, std::int32_t N, TDynMlSkinImage& Images);
// N slices of width (width div N); none when N is below 1.
void SplitColumns(const TMlSkinImage* Image, std::int32_t N, TDynMlSkinImage& Images);
// Left edge, middle and right edge; three equal slices when Edge is not within 1..width div 3 - 1.
void SplitColumnsEdge(const TMlSkinImage* Image, std::int32_t Edge, TDynMlSkinImage& Images);
// Top and bottom bands kept, middle band stretched to the height.
std::unique_ptr<TMlSkinImage> StretchVert3(const TMlSkinImage* Image, std::int32_t Height);
// End slices kept (Edge wide, or a third), middle slice stretched to the width.
std::unique_ptr<TMlSkinImage> StretchHorz3(const TMlSkinImage* Image, std::int32_t Width,
                                           std::int32_t Edge);
// The vertically centred band of Height rows and the left Width columns; a full copy when that
// does not fit.
std::unique_ptr<TMlSkinImage> CropCenterBand(const TMlSkinImage* Image, std::int32_t Height,
                                             std::int32_t Width);
void FreeImages(TDynMlSkinImage& Images);

}  // namespace dorv::skin
