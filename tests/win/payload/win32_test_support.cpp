// The platform parts of the payload tests on Windows.
#include <windows.h>

#include "platform/win32/file_system.h"
#include "tests/unit/payload/payload_test_support.h"

namespace dorv::test {

bool IsLibraryLoaded(const std::wstring& path) {
  return GetModuleHandleW(path.c_str()) != nullptr;
}

IFileSystem& DiskFiles() {
  static win32::TFileSystem files;
  return files;
}

}  // namespace dorv::test
