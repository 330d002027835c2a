// One unpacking of an archive with UnpackPayload, as dorv.exe does it, for a heap profiler.
// usage: payload_unpack_tool ARCHIVE ENGINE_LIBRARY WORK_FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "payload/e7z_error.h"
#include "payload/unpack_payload.h"
#include "tests/bench/payload/mapped_resources.h"
#include "tests/unit/payload/payload_test_support.h"

namespace {

// Converting through std::filesystem::path turns the narrow argument into a wide string using the
// platform's usual conventions.
std::wstring Wide(const char* text) {
  return std::filesystem::path(text).wstring();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace dorv;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s ARCHIVE ENGINE_LIBRARY WORK_FOLDER\n", argv[0]);
    return 2;
  }
  const std::wstring work = Wide(argv[3]);
  bench::TMappedResources resources;
  // These are the same type/name pairs the benchmark maps, so the tool and the benchmark unpack
  // the same resources.
  if (!resources.Map(L"data", L"valzips", Wide(argv[1])) ||
      !resources.Map(L"kun", L"7z", Wide(argv[2]))) {
    std::fprintf(stderr, "cannot map %s or %s\n", argv[1], argv[2]);
    // Usage and mapping failures both exit with 2, while an unpacking error exits with 1.
    return 2;
  }
  IFileSystem& files = test::DiskFiles();
  files.CreateFolderChain(work);
  try {
    // The unpack root and the engine path both lie inside the work folder created just above.
    UnpackPayload({files, resources, work + L"\\Dorvtemp", work + L"\\dorvzip.dll"}, nullptr);
  } catch (const E7zError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
