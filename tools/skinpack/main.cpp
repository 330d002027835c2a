// dorv-skinpack: packs the built-in skin pictures (a list and a folder of PNG files) into the
// stream that dorv.exe carries as its "TMLSKINRESDM" resource.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/skinpack/skin_pack.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: dorv-skinpack LIST PNG_FOLDER OUTPUT\n";
    return 2;
  }
  // Read through the stream buffer: GCC 12 at -O3 warns of a null dereference inside
  // istreambuf_iterator.
  std::ifstream list(argv[1], std::ios::binary);
  std::ostringstream buffer;
  buffer << list.rdbuf();
  const std::string text = buffer.str();
  if (!list) {
    std::cerr << "dorv-skinpack: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::vector<dorv::skinpack::TSkinListEntry> entries;
  std::vector<std::byte> stream;
  std::string error;
  if (!dorv::skinpack::ParseSkinList(text, entries, error) ||
      !dorv::skinpack::PackSkinImages(entries, argv[2], stream, error)) {
    std::cerr << "dorv-skinpack: " << error << '\n';
    return 1;
  }
  // Written under a temporary name first, so a failed run leaves no stream the build would take.
  const std::string output = argv[3];
  const std::string partial = output + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(stream.data()),
               static_cast<std::streamsize>(stream.size()));
    if (!file.flush()) {
      std::cerr << "dorv-skinpack: cannot write " << partial << '\n';
      return 1;
    }
  }
  std::error_code renameError;
  std::filesystem::rename(partial, output, renameError);
  if (renameError) {
    std::cerr << "dorv-skinpack: cannot write " << output << ": " << renameError.message() << '\n';
    return 1;
  }
  std::cout << "dorv-skinpack: " << entries.size() << " pictures, " << stream.size() << " bytes\n";
  return 0;
}
