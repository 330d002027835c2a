/*
 * DrawFilled sends each fill type to a plain draw, DrawTiled or DrawAutoStretch. DrawAutoStretch
 * picks a centre rectangle and passes it to DrawNineGrid, which sends nine source/destination
 * pairs through Copy. The split functions clear the output vector and fill it with pieces cut by
 * CutRegion. The stretch functions start a new picture with NewImageLike, split the source into
 * three and copy the pieces into place.
 */
#include "skin/image_operations.h"

#include <algorithm>

#include "skin/frame_cut.h"

namespace dorv::skin {
namespace {

using raster::TRect;

// Properties are copied before the size is set, so the new picture gets the source's settings at
// the requested size.
std::unique_ptr<TMlSkinImage> NewImageLike(const TMlSkinImage& Source, std::int32_t Width,
                                           std::int32_t Height) {
  auto image = std::make_unique<TMlSkinImage>();
  Source.CopyPropertiesTo(*image);
  image->SetSize(Width, Height);
  return image;
}

TRect Whole(const raster::TCustomBitmap32& Bitmap) {
  return Bitmap.BoundsRect();
}

// The device block copy: every byte of each pixel, replicated when enlarging.
void PlatformCopy(raster::TBitmap32& Dst, const TRect& DstRect, const TMlSkinImage& Src,
                  const TRect& SrcRect) {
  Dst.Draw(DstRect, SrcRect, Src.Handle());
}

void Copy(raster::TBitmap32& Dst, const TRect& DstRect, const TMlSkinImage& Src,
          const TRect& SrcRect, bool UsePlatformCopy) {
  // Empty pieces are skipped, which is how a zero-width or zero-height centre drops its rows or
  // columns of the grid.
  if (SrcRect.IsEmpty() || DstRect.IsEmpty()) return;
  if (UsePlatformCopy) {
    PlatformCopy(Dst, DstRect, Src, SrcRect);
  } else {
    Dst.Draw(DstRect, SrcRect, &Src);
  }
}

// Slices across the picture at the given left edges, each up to the next edge.
void CutColumns(const TMlSkinImage& Image, std::initializer_list<std::int32_t> Edges,
                TDynMlSkinImage& Images) {
  const std::int32_t* edge = Edges.begin();
  // N edges give N - 1 slices; the four edges used by SplitColumnsEdge give three.
  for (std::size_t i = 0; i + 1 < Edges.size(); ++i) {
    Images.push_back(CutRegion(Image, {edge[i], 0, edge[i + 1], Image.Height()}));
  }
}

}  // namespace

void DrawFilled(const TMlSkinImage* Image, raster::TBitmap32& Bitmap, TMlPngFillType FillType) {
  if (Image == nullptr) return;
  switch (FillType) {
    case TMlPngFillType::ftNormal:
      Bitmap.Draw(0, 0, Image);
      break;
    case TMlPngFillType::ftTile:
      DrawTiled(Image, Bitmap, 0, 0);
      break;
    case TMlPngFillType::ftAutoStretch:
      DrawAutoStretch(Image, Bitmap, false);
      break;
    case TMlPngFillType::ftCenter:
      // A picture larger than the bitmap gets a negative offset and is centred with both sides
      // cut. For example, a 40-wide picture on a 100-wide bitmap starts at 30.
      Bitmap.Draw((Bitmap.Width() - Image->Width()) / 2, (Bitmap.Height() - Image->Height()) / 2,
                  Image);
      break;
  }
}

void DrawTiled(const TMlSkinImage* Image, raster::TBitmap32& Bitmap, std::int32_t OffsetX,
               std::int32_t OffsetY) {
  if (Image == nullptr) return;
  const std::int32_t w = Image->Width(), h = Image->Height();
  // nx counts whole tiles, and the loops run to nx inclusive to cover the partial tile at the
  // edge. A 100-wide bitmap with a 30-wide tile gets tiles at 0, 30, 60 and 90. The max guards
  // against division by zero for an empty picture.
  const std::int32_t nx = Bitmap.Width() / std::max(w, 1);
  const std::int32_t ny = Bitmap.Height() / std::max(h, 1);
  // Lock and BeginUpdate are undone in reverse order after the loops.
  Bitmap.Lock();
  Bitmap.BeginUpdate();
  for (std::int32_t j = 0; j <= ny; ++j) {
    for (std::int32_t i = 0; i <= nx; ++i) {
      Bitmap.Draw(raster::OffsetRect({0, 0, w, h}, w * i + OffsetX, h * j + OffsetY), {0, 0, w, h},
                  Image);
    }
  }
  Bitmap.EndUpdate();
  Bitmap.Unlock();
}

void DrawAutoStretch(const TMlSkinImage* Image, raster::TBitmap32& Bitmap, bool UsePlatformCopy) {
  if (Image == nullptr) return;
  // A 30-wide picture gives mx = 10 and a centre spanning columns 10 to 20.
  const std::int32_t mx = std::max(Image->Width() / 3, 1);
  const std::int32_t my = std::max(Image->Height() / 3, 1);
  TRect centre{mx, my, 2 * mx, 2 * my};
  // With the centre columns at 0..0, the right-edge pieces span the full width and r2 becomes 0,
  // so columns are copied 1:1. The next line replaces this choice when the heights match as well.
  if (Image->Width() == Bitmap.Width()) centre = {0, my, 0, 2 * my};
  if (Image->Height() == Bitmap.Height()) centre = {mx, 0, 2 * mx, 0};
  DrawNineGrid(Image, Bitmap, centre, UsePlatformCopy);
}

void DrawNineGrid(const TMlSkinImage* Image, raster::TBitmap32& Bitmap, const TRect& Centre,
                  bool UsePlatformCopy) {
  if (Image == nullptr) return;
  const auto [l, t, r, b] = Centre;
  const std::int32_t sw = Image->Width(), sh = Image->Height();
  const std::int32_t dw = Bitmap.Width(), dh = Bitmap.Height();
  // r2 and b2 keep the source's right and bottom margins in the destination. For example, sw=30,
  // r=20 and dw=100 give r2=90, leaving 10 on each side.
  const std::int32_t r2 = dw + r - sw, b2 = dh + b - sh;
  const TRect pieces[9][2] = {
      {{l, t, r, b}, {l, t, r2, b2}},      // centre
      {{0, t, l, b}, {0, t, l, b2}},       // left edge
      {{l, 0, r, t}, {l, 0, r2, t}},       // top edge
      {{r, t, sw, b}, {r2, t, dw, b2}},    // right edge
      {{l, b, r, sh}, {l, b2, r2, dh}},    // bottom edge
      {{0, 0, l, t}, {0, 0, l, t}},        // top-left corner
      {{r, 0, sw, t}, {r2, 0, dw, t}},     // top-right corner
      {{0, b, l, sh}, {0, b2, l, dh}},     // bottom-left corner
      {{r, b, sw, sh}, {r2, b2, dw, dh}},  // bottom-right corner
  };
  for (const auto& [source, destination] : pieces) {
    Copy(Bitmap, destination, *Image, source, UsePlatformCopy);
  }
}

std::unique_ptr<TMlSkinImage> StretchToSize(const TMlSkinImage* Image, std::int32_t Width,
                                            std::int32_t Height) {
  if (Image == nullptr) return nullptr;
  auto image = NewImageLike(*Image, Width, Height);
  // The platform copy carries the source's alpha bytes unchanged.
  DrawAutoStretch(Image, *image, true);
  return image;
}

void SplitRows(const TMlSkinImage* Image, std::int32_t N, TDynMlSkinImage& Images) {
  FreeImages(Images);
  if (Image == nullptr || N < 1) return;
  // Rows beyond N * bh are dropped: 10 rows with N=3 gives three bands of 3 rows, and the last row
  // is unused.
  const std::int32_t bh = Image->Height() / N;
  for (std::int32_t i = 0; i < N; ++i) {
    Images.push_back(CutRegion(*Image, {0, i * bh, Image->Width(), i * bh + bh}));
  }
}

void SplitColumns(const TMlSkinImage* Image, std::int32_t N, TDynMlSkinImage& Images) {
  FreeImages(Images);
  if (Image == nullptr || N < 1) return;
  const std::int32_t sw = Image->Width() / N;
  for (std::int32_t i = 0; i < N; ++i) {
    Images.push_back(CutRegion(*Image, {i * sw, 0, i * sw + sw, Image->Height()}));
  }
}

void SplitColumnsEdge(const TMlSkinImage* Image, std::int32_t Edge, TDynMlSkinImage& Images) {
  FreeImages(Images);
  if (Image == nullptr) return;
  const std::int32_t w = Image->Width();
  // An Edge of a third of the width or more would leave no middle slice, so equal thirds are used
  // instead.
  if (Edge <= 0 || Edge >= w / 3) {
    SplitColumns(Image, 3, Images);
    return;
  }
  CutColumns(*Image, {0, Edge, w - Edge, w}, Images);
}

std::unique_ptr<TMlSkinImage> StretchVert3(const TMlSkinImage* Image, std::int32_t Height) {
  if (Image == nullptr) return nullptr;
  const std::int32_t w = Image->Width();
  auto image = NewImageLike(*Image, w, Height);
  // A non-positive height returns the sized, empty picture without cutting anything.
  if (Height <= 0) return image;
  TDynMlSkinImage bands;
  SplitRows(Image, 3, bands);
  const TMlSkinImage& b0 = *bands[0];
  const TMlSkinImage& b1 = *bands[1];
  const TMlSkinImage& b2 = *bands[2];
  // The middle band is stretched first, then the end bands are copied at their own height, so they
  // lie on top where they meet it.
  if (b1.Height() < Height) {
    PlatformCopy(*image, {0, b0.Height(), w, Height - b2.Height()}, b1, Whole(b1));
    PlatformCopy(*image, {0, 0, w, b0.Height()}, b0, Whole(b0));
    PlatformCopy(*image, {0, Height - b2.Height(), w, Height}, b2, Whole(b2));
  } else {
    // When the target is no taller than the middle band, one band fills it with a framed copy: the
    // middle band above 3 rows, otherwise the top band.
    const TMlSkinImage& band = Height > 3 ? b1 : b0;
    image->Draw({0, 0, w, Height}, Whole(band), &band);
  }
  return image;
}

std::unique_ptr<TMlSkinImage> StretchHorz3(const TMlSkinImage* Image, std::int32_t Width,
                                           std::int32_t Edge) {
  if (Image == nullptr) return nullptr;
  const std::int32_t h = Image->Height();
  auto image = NewImageLike(*Image, Width, h);
  if (Width <= 0) return image;
  TDynMlSkinImage slices;
  if (Edge != 0) {
    SplitColumnsEdge(Image, Edge, slices);
  } else {
    SplitColumns(Image, 3, slices);
  }
  const TMlSkinImage& s0 = *slices[0];
  const TMlSkinImage& s1 = *slices[1];
  const TMlSkinImage& s2 = *slices[2];
  // When the left slice alone fills the width, only it is drawn, at its own size.
  if (s0.Width() >= Width) {
    image->Draw({0, 0, s0.Width(), h}, Whole(s0), &s0);
  } else if (Edge != 0) {
    // Without room for the middle slice, only the two end slices are copied.
    const bool middle = Edge + 3 < Width;
    if (middle) PlatformCopy(*image, {s0.Width(), 0, Width - s2.Width(), h}, s1, Whole(s1));
    PlatformCopy(*image, {0, 0, s0.Width(), h}, s0, Whole(s0));
    if (middle) PlatformCopy(*image, {Width - s2.Width(), 0, Width, h}, s2, Whole(s2));
  } else {
    PlatformCopy(*image, {s0.Width(), 0, Width - s0.Width(), h}, s1, Whole(s1));
    PlatformCopy(*image, {0, 0, s0.Width(), s0.Height()}, s0, Whole(s0));
    PlatformCopy(*image, {Width - s2.Width(), 0, Width, s2.Height()}, s2, Whole(s2));
  }
  return image;
}

std::unique_ptr<TMlSkinImage> CropCenterBand(const TMlSkinImage* Image, std::int32_t Height,
                                             std::int32_t Width) {
  if (Image == nullptr) return nullptr;
  // For example, a 50-row picture with Height 20 gives y0 = 15, so rows 15 to 35 are kept.
  const std::int32_t y0 = (Image->Height() - Height) / 2;
  if (Height <= 0 || Image->Height() < y0 + Height || Width <= 0 || Image->Width() < Width) {
    auto copy = std::make_unique<TMlSkinImage>();
    copy->Assign(Image);
    return copy;
  }
  auto image = NewImageLike(*Image, Width, Height);
  Image->DrawTo(image.get(), 0, 0, {0, y0, Width, y0 + Height});
  return image;
}

void FreeImages(TDynMlSkinImage& Images) {
  // The vector owns its pictures, so clearing it destroys them.
  Images.clear();
}

}  // namespace dorv::skin
