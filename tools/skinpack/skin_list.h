#pragma once
// The list of built-in skin pictures (resources/skin/images.tsv): one line per picture with its
// index, name, draw mode and PNG file, tab-separated, in stream order; "#" starts a comment line.

#include <filesystem>
#include <string>
#include <vector>

#include "raster/draw_mode.h"

namespace dorv::skinpack {

struct TSkinListEntry {
  std::wstring Name;
  raster::TDrawMode DrawMode = raster::TDrawMode::dmBlend;
  std::string File;
};

// Parses the list; false with a message naming the line for a malformed line, an index out of
// order, an unknown draw mode or a file name that leaves the folder.
bool ParseSkinList(const std::string& Text, std::vector<TSkinListEntry>& Entries,
                   std::string& Error);

}  // namespace dorv::skinpack
