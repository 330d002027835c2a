#pragma once
// Resources backed by files mapped into memory, as the loader maps a program's resources: reading
// them never copies them onto the heap.

#include <cstddef>
#include <map>
#include <span>
#include <string>

#include "platform/host.h"

namespace dorv::bench {

class TMappedResources final : public IResources {
 public:
  TMappedResources() = default;
  TMappedResources(const TMappedResources&) = delete;
  TMappedResources& operator=(const TMappedResources&) = delete;
  ~TMappedResources() override;

  // False when the file cannot be mapped.
  bool Map(const std::wstring& type, const std::wstring& name, const std::wstring& file);
  std::span<const std::byte> Find(const std::wstring& type,
                                  const std::wstring& name) const override;
  bool SaveResourceToFile(const std::wstring& type, const std::wstring& name,
                          const std::wstring& file) override;

 private:
  std::map<std::wstring, std::span<const std::byte>> FItems;
};

}  // namespace dorv::bench
