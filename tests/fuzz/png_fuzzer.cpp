// PNG decoding for skin pictures on arbitrary bytes: the picture loads with a size matching its
// pixels, or the load raises the bitmap error; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "raster/bitmap32.h"
#include "raster/errors.h"
#include "skin/png_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  dorv::raster::TBitmap32 bitmap;
  bool transparency = false;
  try {
    dorv::skin::LoadPngData(bitmap, bytes, size, transparency);
  } catch (const dorv::raster::EBitmapError&) {
    if (!bitmap.Empty()) {
      std::fprintf(stderr, "png fuzzer: a failed load left a %d x %d picture\n", bitmap.Width(),
                   bitmap.Height());
      std::abort();
    }
    return 0;
  }
  if (bitmap.Empty()) {
    std::fprintf(stderr, "png fuzzer: a picture loaded with no pixels\n");
    std::abort();
  }
  return 0;
}
