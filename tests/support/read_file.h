#pragma once
// A whole file as bytes for the tests (empty when it cannot be read). Read through the stream
// buffer: GCC 12 at -O3 warns of a null dereference inside istreambuf_iterator.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace dorv::test {

inline std::string ReadWholeFile(const std::filesystem::path& Path) {
  std::ifstream file(Path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace dorv::test
