#pragma once
// Checks a folder of vendor redistributables against what the install steps take from it.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/payload/payload_requirements.h"

namespace dorv {

struct TMissingItem {
  std::filesystem::path Path;  // the payload folder joined with the missing relative path
  std::string Note;            // empty for a missing file; what is lacking for a folder rule
};

// Names are matched without regard to letter case, as the installer finds them on Windows.
std::vector<TMissingItem> FindMissingPayloadItems(const std::filesystem::path& folder,
                                                  const TPayloadRequirements& requirements);

}  // namespace dorv
