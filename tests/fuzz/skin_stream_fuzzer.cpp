// The skin stream reader on arbitrary bytes: it either reads the stream or rejects it with an
// error naming an offset inside it; it never reads outside the buffer (ASan) and never allocates
// from a size it has not checked against the bytes left (libFuzzer's malloc limit).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "skin/component_stream.h"
#include "skin/skin_image_list.h"
#include "skin/skin_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace dorv::skin;
  TMlSkinImageList list;
  try {
    ReadSkinStream(std::span(reinterpret_cast<const std::byte*>(bytes), size), list);
  } catch (const ESkinStreamError& e) {
    if (e.Offset() > size) {
      std::fprintf(stderr, "skin stream fuzzer: offset %zu past the %zu bytes\n", e.Offset(), size);
      std::abort();
    }
  }
  return 0;
}
