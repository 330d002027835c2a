#pragma once
// Resources held in memory; saving writes into a fake file system when one is attached.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/text.h"
#include "tests/fakes/fake_file_system.h"

namespace dorv::test {

class TFakeResources final : public IResources {
 public:
  explicit TFakeResources(TFakeFileSystem* files = nullptr) : Files(files) {}

  // Type and name are looked up without regard to case, as FindResourceW does.
  void Add(const std::wstring& type, const std::wstring& name, std::string bytes) {
    const auto* first = reinterpret_cast<const std::byte*>(bytes.data());
    Items[{UpperAscii(type), UpperAscii(name)}].assign(first, first + bytes.size());
  }

  std::span<const std::byte> Find(const std::wstring& type,
                                  const std::wstring& name) const override {
    auto it = Items.find({UpperAscii(type), UpperAscii(name)});
    if (it == Items.end()) return {};
    return it->second;
  }

  // A missing resource gives false and writes nothing. Without an attached file system every
  // save succeeds and is only recorded.
  bool SaveResourceToFile(const std::wstring& type, const std::wstring& name,
                          const std::wstring& file) override {
    auto it = Items.find({UpperAscii(type), UpperAscii(name)});
    if (it == Items.end()) return false;
    Saved.push_back({type, name, file});
    if (Files == nullptr) return true;
    return Files->WriteFile(
        file, std::string(reinterpret_cast<const char*>(it->second.data()), it->second.size()));
  }

  struct TSave {
    std::wstring Type, Name, File;
  };
  TFakeFileSystem* Files;
  std::map<std::pair<std::wstring, std::wstring>, std::vector<std::byte>> Items;
  std::vector<TSave> Saved;
};

}  // namespace dorv::test
