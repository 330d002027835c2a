/*
 * Maps files into memory so they can be served as resources without copying them.
 */
#include "tests/bench/payload/mapped_resources.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/native_files.h"
#include "platform/text.h"

namespace dorv::bench {
namespace {

// Upper-casing makes lookups ignore ASCII case: "data"/"valzips" and "DATA"/"ValZips" both give
// the key DATA/VALZIPS.
std::wstring Key(const std::wstring& type, const std::wstring& name) {
  return UpperAscii(type) + L"/" + UpperAscii(name);
}

}  // namespace

TMappedResources::~TMappedResources() {
  for (const auto& [key, bytes] : FItems) {
    munmap(const_cast<std::byte*>(bytes.data()), bytes.size());
  }
}

bool TMappedResources::Map(const std::wstring& type, const std::wstring& name,
                           const std::wstring& file) {
  const int descriptor = open(NativePath(file).c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat info {};
  void* address = MAP_FAILED;
  // A failed fstat or an empty file leaves address at MAP_FAILED, so Map returns false. A
  // zero-length mapping is never attempted.
  if (fstat(descriptor, &info) == 0 && info.st_size > 0) {
    address = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE,
                   descriptor, 0);
  }
  // The mapping stays valid after its descriptor is closed, so nothing needs to keep the file
  // open.
  close(descriptor);
  if (address == MAP_FAILED) return false;
  FItems[Key(type, name)] = {static_cast<const std::byte*>(address),
                             static_cast<std::size_t>(info.st_size)};
  return true;
}

std::span<const std::byte> TMappedResources::Find(const std::wstring& type,
                                                  const std::wstring& name) const {
  const auto it = FItems.find(Key(type, name));
  return it == FItems.end() ? std::span<const std::byte>() : it->second;
}

bool TMappedResources::SaveResourceToFile(const std::wstring& type, const std::wstring& name,
                                          const std::wstring& file) {
  const std::span<const std::byte> bytes = Find(type, name);
  // A missing resource and an empty one both give an empty span, and both make the save fail
  // without creating the file.
  if (bytes.empty()) return false;
  std::ofstream out(NativePath(file), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace dorv::bench
