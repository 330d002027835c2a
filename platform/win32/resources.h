#pragma once
// Resources of a loaded module (by default the program's own executable).

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "platform/host.h"

namespace dorv::win32 {

// The resource in place in the loaded image; nullopt when the module does not carry it.
std::optional<std::span<const std::byte>> FindModuleResource(void* module, const std::wstring& type,
                                                             const std::wstring& name);
// Writes a resource of the program's own module to a file, truncating an existing one. A missing
// resource creates no file; a file that was created but not completely written stays.
bool SaveResourceToFile(const std::wstring& type, const std::wstring& name,
                        const std::wstring& file);

class TResources final : public IResources {
 public:
  // nullptr: the executable the process was started from.
  explicit TResources(void* module = nullptr) : FModule(module) {}
  std::span<const std::byte> Find(const std::wstring& type,
                                  const std::wstring& name) const override;
  bool SaveResourceToFile(const std::wstring& type, const std::wstring& name,
                          const std::wstring& file) override;

 private:
  void* FModule;
};

}  // namespace dorv::win32
