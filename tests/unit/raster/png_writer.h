#pragma once
// Writes small PNG files for the decoder tests: stored (uncompressed) deflate blocks, every row
// with filter 0. Only a writer; reading is the decoder's.

#include <cstdint>
#include <vector>

namespace dorv::raster::testing {

struct TPngPicture {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  std::uint8_t BitDepth = 8;
  std::uint8_t ColorType = 6;
  // Row after row, each packed as the file stores it (without the filter byte).
  std::vector<std::uint8_t> Rows;
  // RGB triples for colour type 3.
  std::vector<std::uint8_t> Palette;
  // The tRNS chunk's content; no chunk when empty.
  std::vector<std::uint8_t> Transparency;
};

std::vector<std::uint8_t> EncodePng(const TPngPicture& picture);

}  // namespace dorv::raster::testing
