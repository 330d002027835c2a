#pragma once
// Strings of a module file's string table.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/host.h"

namespace dorv::win32 {

class TModuleStrings final : public IModuleStrings {
 public:
  // The module is mapped as a resource image only: nothing in it runs.
  std::optional<std::wstring> LoadModuleString(const std::wstring& module, std::uint32_t block,
                                               std::uint32_t id) override;
};

}  // namespace dorv::win32
