#pragma once
// An in-memory file system with Windows path rules: case-insensitive, backslash-separated,
// attribute words as the platform's enumeration reports them, enumeration in insertion order.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_mask.h"
#include "platform/folder_tree.h"
#include "platform/host.h"
#include "platform/text.h"

namespace dorv::test {

class TFakeFileSystem final : public IFileSystem {
 public:
  struct TNode {
    std::wstring Path;  // as first created, in its own letter case
    bool Folder = false;
    std::uint32_t Attributes = 0;
    std::string Content;
    bool Locked = false;  // held open elsewhere: cannot be deleted or replaced
    std::uint64_t Order = 0;
  };

  // Creates a file with every missing parent folder; replaces the content of an existing file.
  void AddFile(const std::wstring& path, std::string content = {},
               std::uint32_t attributes = kAttributeArchive) {
    CreateFolderChain(Parent(path));
    TNode& node = Put(path, false);
    node.Content = std::move(content);
    node.Attributes = attributes;
  }
  void AddFolder(const std::wstring& path, std::uint32_t attributes = kAttributeDirectory) {
    CreateFolderChain(path);
    Nodes[Key(path)].Attributes = attributes | kAttributeDirectory;
  }
  // A junction or directory symbolic link: listed with the reparse-point attribute and never
  // entered by DeleteFolderTree. What lies behind it is not modelled.
  void AddFolderLink(const std::wstring& path) {
    AddFolder(path, kAttributeDirectory | kAttributeReparsePoint);
  }
  // A file held open elsewhere: it cannot be deleted or overwritten.
  void Lock(const std::wstring& path, bool locked = true) { Nodes.at(Key(path)).Locked = locked; }

  bool Exists(const std::wstring& path) const { return Nodes.count(Key(path)) != 0; }
  bool FolderExists(const std::wstring& path) const {
    const TNode* node = Find(path);
    return node != nullptr && node->Folder;
  }
  const TNode* Find(const std::wstring& path) const {
    auto it = Nodes.find(Key(path));
    return it == Nodes.end() ? nullptr : &it->second;
  }
  std::optional<std::string> Content(const std::wstring& path) const {
    const TNode* node = Find(path);
    if (node == nullptr || node->Folder) return std::nullopt;
    return node->Content;
  }
  // Every path below a folder (the folder itself excluded), in creation order.
  std::vector<std::wstring> Below(const std::wstring& folder) const {
    const std::wstring prefix = Key(folder) + L'\\';
    std::vector<const TNode*> found;
    for (const auto& [key, node] : Nodes) {
      if (key.starts_with(prefix)) found.push_back(&node);
    }
    return Paths(found);
  }
  // Writes a whole file as CreateFileW with CREATE_ALWAYS and normal attributes followed by one
  // write would: an existing hidden or system file refuses that.
  bool WriteFile(const std::wstring& path, std::string content) {
    if (!FolderExists(Parent(path))) return false;
    TNode* node = Mutable(path);
    if (node != nullptr && (node->Folder || node->Locked || ReadOnly(*node) ||
                            (node->Attributes & (kAttributeHidden | kAttributeSystem)) != 0)) {
      return false;
    }
    if (node == nullptr) node = &Put(path, false);
    node->Content = std::move(content);
    return true;
  }

  bool FileExists(std::wstring_view path) const override {
    const TNode* node = Find(std::wstring(path));
    return node != nullptr && !node->Folder;
  }

  std::vector<TFindEntry> FindEntries(const std::wstring& pattern) const override {
    const std::size_t slash = pattern.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return {};
    const std::wstring folderKey = Key(pattern.substr(0, slash));
    const std::wstring mask = pattern.substr(slash + 1);
    auto folder = Nodes.find(folderKey);
    if (folder == Nodes.end() || !folder->second.Folder) return {};
    std::vector<TFindEntry> result;
    // Windows lists "." and ".." first in every folder but a drive root.
    if (folderKey.find(L'\\') != std::wstring::npos) {
      for (const wchar_t* dot : {L".", L".."}) {
        if (MatchesFileMask(dot, mask)) result.push_back({dot, kAttributeDirectory});
      }
    }
    std::vector<const TNode*> children;
    for (const auto& [key, node] : Nodes) {
      if (Key(Parent(key)) == folderKey && key != folderKey &&
          MatchesFileMask(Name(node.Path), mask)) {
        children.push_back(&node);
      }
    }
    SortByOrder(children);
    for (const TNode* node : children) result.push_back({Name(node->Path), node->Attributes});
    return result;
  }

  bool Copy(const std::wstring& from, const std::wstring& to, bool failIfExists) override {
    const TNode* source = Find(from);
    if (source == nullptr || source->Folder || !FolderExists(Parent(to))) return false;
    TNode* target = Mutable(to);
    if (target != nullptr) {
      // An existing target keeps its name's letter case, as on Windows.
      if (failIfExists || target->Folder || target->Locked || ReadOnly(*target)) return false;
    } else {
      target = &Put(to, false);
    }
    if (target == source) return false;  // the source is open for reading
    target->Content = source->Content;
    target->Attributes = source->Attributes | kAttributeArchive;
    return true;
  }

  bool Remove(const std::wstring& path) override {
    TNode* node = Mutable(path);
    if (node == nullptr || node->Folder || node->Locked || ReadOnly(*node)) return false;
    Nodes.erase(Key(path));
    return true;
  }

  bool DeleteFolderTree(const std::wstring& folder) override {
    TTreeHost host{*this};
    return dorv::DeleteFolderTree(folder, host);
  }

  bool CreateFolderChain(const std::wstring& folder) override {
    const std::wstring key = Key(folder);
    if (key.empty()) return false;
    TNode* node = Mutable(folder);
    if (node != nullptr) return node->Folder;
    const std::wstring parent = Parent(folder);
    if (!parent.empty() && !CreateFolderChain(parent)) return false;
    Put(folder, true).Attributes = kAttributeDirectory;
    return true;
  }

  // Keyed by the upper-cased path without a trailing backslash.
  std::map<std::wstring, TNode> Nodes;

  static std::wstring Key(std::wstring_view path) {
    std::wstring key;
    for (wchar_t c : path) {
      if (c == L'/') c = L'\\';
      if (c == L'\\' && !key.empty() && key.back() == L'\\') continue;
      key.push_back(c);
    }
    while (!key.empty() && key.back() == L'\\') key.pop_back();
    return UpperAscii(key);
  }
  static std::wstring Parent(std::wstring_view path) {
    std::wstring trimmed(path);
    while (!trimmed.empty() && (trimmed.back() == L'\\' || trimmed.back() == L'/')) {
      trimmed.pop_back();
    }
    const std::size_t slash = trimmed.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring{} : trimmed.substr(0, slash);
  }
  static std::wstring Name(std::wstring_view path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return std::wstring(slash == std::wstring_view::npos ? path : path.substr(slash + 1));
  }

 private:
  struct TTreeHost final : IFolderTreeHost {
    TFakeFileSystem& Files;
    explicit TTreeHost(TFakeFileSystem& files) : Files(files) {}
    std::vector<TFindEntry> ListFolder(const std::wstring& folder) override {
      return Files.FindEntries(folder + L"*.*");
    }
    bool IsLink(const std::wstring& path) override {
      const TNode* node = Files.Find(path);
      return node != nullptr && (node->Attributes & kAttributeReparsePoint) != 0;
    }
    bool RemoveFile(const std::wstring& path) override { return Files.Remove(path); }
    bool RemoveFolder(const std::wstring& path) override { return Files.RemoveFolder(path); }
  };

  static bool ReadOnly(const TNode& node) { return (node.Attributes & kAttributeReadOnly) != 0; }

  // RemoveDirectoryW: an empty, writable folder; a link goes whatever it points to.
  bool RemoveFolder(const std::wstring& path) {
    TNode* node = Mutable(path);
    if (node == nullptr || !node->Folder || ReadOnly(*node)) return false;
    const std::wstring key = Key(path);
    const bool link = (node->Attributes & kAttributeReparsePoint) != 0;
    if (!link && !Below(path).empty()) return false;
    std::erase_if(Nodes, [&](const auto& item) {
      return item.first == key || item.first.starts_with(key + L'\\');
    });
    return true;
  }

  TNode* Mutable(const std::wstring& path) {
    auto it = Nodes.find(Key(path));
    return it == Nodes.end() ? nullptr : &it->second;
  }
  TNode& Put(const std::wstring& path, bool folder) {
    TNode& node = Nodes[Key(path)];
    if (node.Order == 0) {
      std::wstring clean = path;
      while (clean.size() > 1 && (clean.back() == L'\\' || clean.back() == L'/')) clean.pop_back();
      node.Path = clean;
      node.Folder = folder;
      node.Order = ++FNextOrder;
    }
    return node;
  }
  static void SortByOrder(std::vector<const TNode*>& nodes) {
    std::sort(nodes.begin(), nodes.end(),
              [](const TNode* a, const TNode* b) { return a->Order < b->Order; });
  }
  static std::vector<std::wstring> Paths(std::vector<const TNode*> nodes) {
    SortByOrder(nodes);
    std::vector<std::wstring> result;
    for (const TNode* node : nodes) result.push_back(node->Path);
    return result;
  }

  std::uint64_t FNextOrder = 0;
};

}  // namespace dorv::test
