#pragma once
// String tables of module files, held in memory. A module without any string of the asked block
// and a module that does not load look the same to the caller: nullopt.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/text.h"

namespace dorv::test {

class TFakeModuleStrings final : public IModuleStrings {
 public:
  // String `id` lives in table block id / 16 + 1, as in a real string table.
  void Add(const std::wstring& module, std::uint32_t id, std::wstring text) {
    Strings[{UpperAscii(module), id}] = std::move(text);
  }
  std::optional<std::wstring> LoadModuleString(const std::wstring& module, std::uint32_t block,
                                               std::uint32_t id) override {
    Loaded.push_back(module);
    const std::wstring key = UpperAscii(module);
    bool hasBlock = false;
    for (const auto& [item, text] : Strings) {
      if (item.first == key && item.second / 16 + 1 == block) hasBlock = true;
    }
    if (!hasBlock) return std::nullopt;
    auto it = Strings.find({key, id});
    // A block without the string reads as an empty string, as LoadStringW gives 0 characters.
    std::wstring text = it == Strings.end() ? std::wstring{} : it->second;
    if (text.size() > 254) text.resize(254);
    return text;
  }

  std::map<std::pair<std::wstring, std::uint32_t>, std::wstring> Strings;
  std::vector<std::wstring> Loaded;
};

}  // namespace dorv::test
