/*
 * Reads and decodes each listed PNG from the folder in list order, then writes all of them, with
 * their list names, draw modes and the nearest resampler name, into one skin stream. The first
 * file that cannot be opened or decoded stops packing with its path and reason.
 */
#include "tools/skinpack/skin_pack.h"

#include <fstream>
#include <iterator>

#include "skin/png_decode.h"
#include "skin/skin_stream.h"

namespace dorv::skinpack {

bool PackSkinImages(const std::vector<TSkinListEntry>& Entries,
                    const std::filesystem::path& PngFolder, std::vector<std::byte>& Stream,
                    std::string& Error) {
  std::vector<raster::TDecodedImage> pictures(Entries.size());
  std::vector<skin::TSkinStreamImage> images;
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    const std::filesystem::path path = PngFolder / Entries[i].File;
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    bool hasTransparency = false;
    std::string reason = "cannot read the file";
    // When the file cannot be opened the decoder is not called and the default reason is reported;
    // otherwise the decoder supplies the reason.
    if (!file ||
        !skin::DecodePngPicture(data.data(), data.size(), pictures[i], hasTransparency, reason)) {
      Error = path.string() + ": " + reason;
      return false;
    }
    images.push_back({Entries[i].Name,
                      {},
                      Entries[i].DrawMode,
                      "TNearestResampler",
                      pictures[i].Width,
                      pictures[i].Height,
                      pictures[i].Pixels});
  }
  // Stream is assigned only after every picture has decoded, so a failure leaves it as it was.
  Stream = skin::WriteSkinStream(images);
  return true;
}

}  // namespace dorv::skinpack
