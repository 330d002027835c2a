#pragma once
// Packs the built-in skin pictures into the stream the program reads at start-up: each PNG as the
// skin store loads PNG files, with the list's name and draw mode, in the list's order.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/skinpack/skin_list.h"

namespace dorv::skinpack {

// False with a message naming the file for a picture that cannot be read or decoded.
bool PackSkinImages(const std::vector<TSkinListEntry>& Entries,
                    const std::filesystem::path& PngFolder, std::vector<std::byte>& Stream,
                    std::string& Error);

}  // namespace dorv::skinpack
