/*
 * Decodes PNG bytes into a 32-bit bitmap. LoadPngFile reads a whole file into memory and hands the
 * bytes to LoadPngData. LoadPngData decodes them, resizes the bitmap inside an update bracket and
 * copies the decoded pixels straight into its bits.
 */
#include "skin/png_file.h"

#include <cstring>
#include <vector>

#include "raster/errors.h"
#include "skin/png_decode.h"

namespace dorv::skin {

void LoadPngData(raster::TCustomBitmap32& Bitmap, const unsigned char* Data, std::size_t Size,
                 bool& HasTransparency) {
  raster::TDecodedImage image;
  std::string error;
  if (!DecodePngPicture(Data, Size, image, HasTransparency, error)) {
    throw raster::EBitmapError(error);
  }
  Bitmap.BeginUpdate();
  // The update bracket is closed even when resizing throws, so the bitmap is not left inside an
  // unfinished update.
  try {
    Bitmap.SetSize(image.Width, image.Height);
  } catch (...) {
    Bitmap.EndUpdate();
    throw;
  }
  std::memcpy(Bitmap.Bits(), image.Pixels.data(), image.Pixels.size() * sizeof(raster::TColor32));
  Bitmap.EndUpdate();
  Bitmap.Changed();
}

void LoadPngFile(raster::TCustomBitmap32& Bitmap, const std::wstring& FileName,
                 bool& HasTransparency) {
  std::vector<unsigned char> data;
  if (!raster::ReadFileBytes(FileName, data)) {
    throw raster::EBitmapError("Cannot open the image file");
  }
  LoadPngData(Bitmap, data.data(), data.size(), HasTransparency);
}

}  // namespace dorv::skin
