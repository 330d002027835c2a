/*
 * Stands in for the registry interface with keys kept in a map, each identified by root, view and
 * upper-cased path, so lookups ignore letter case and the two HKLM\SOFTWARE views stay apart. Test
 * setup fills keys through SetDword, SetString, SetValue and SetReadOnly, which record nothing,
 * while every interface method appends a TRegCall before acting so tests can check the exact
 * sequence. Values hold text, a number or raw bytes; ReadRegValue and WriteRegValue translate
 * between these and the little-endian UTF-16 form of the registry. MakeKey creates keys with their
 * missing parents, and a read-only key refuses writes, deletions and new children.
 */
#pragma once
// An in-memory registry with the two views of a 32-bit program on 64-bit Windows: keys under
// HKLM\SOFTWARE exist once per view (KEY_WOW64_64KEY selects the 64-bit one, KEY_WOW64_32KEY or
// neither the 32-bit one); every other key is shared. Names are case-insensitive.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/host.h"
#include "platform/registry_access.h"
#include "platform/text.h"

namespace dorv::test {

// Type decides which of Text and Number a typed reader looks at; when Bytes is set, ReadRegValue
// returns it unchanged.
struct TRegValue {
  std::uint32_t Type = kRegDword;
  std::wstring Text;         // REG_SZ, REG_EXPAND_SZ
  std::uint32_t Number = 0;  // REG_DWORD
  // The exact bytes of a value written byte for byte; Text and Number are read from them.
  std::optional<std::vector<std::uint8_t>> Bytes;
  bool operator==(const TRegValue&) const = default;
};

// One call of the registry interface as the code under test made it.
struct TRegCall {
  std::string Operation;
  TRegistryRoot Root = TRegistryRoot::LocalMachine;
  std::wstring Path;
  std::wstring Name;
  std::uint32_t Access = 0;
  bool CreateOnOpen = false;
  bool operator==(const TRegCall&) const = default;
};

class TFakeRegistry final : public IRegistry {
 public:
  // False plays 32-bit Windows: one view, the view bits are ignored.
  bool Windows64 = true;

  // Setup helpers create the key and its parents in the view that access selects and leave Calls
  // untouched.
  void SetDword(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                std::uint32_t value, std::uint32_t access = 0) {
    SetValue(root, path, name, {kRegDword, {}, value, {}}, access);
  }
  void SetString(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                 const std::wstring& text, std::uint32_t type = kRegSz, std::uint32_t access = 0) {
    SetValue(root, path, name, {type, text, 0, {}}, access);
  }
  void SetValue(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                TRegValue value, std::uint32_t access = 0) {
    MakeKey(root, path, access);
    // Value names are stored upper-cased, so "Version" and "VERSION" are one value.
    Keys[Id(root, path, access)].Values[UpperAscii(name)] = std::move(value);
  }
  // Readable, but no value may be written or deleted and no subkey created.
  void SetReadOnly(TRegistryRoot root, const std::wstring& path, std::uint32_t access = 0) {
    // The key is created first if missing, so a read-only key can be declared before any value
    // exists.
    MakeKey(root, path, access);
    Keys[Id(root, path, access)].ReadOnly = true;
  }
  bool KeyExists(TRegistryRoot root, const std::wstring& path, std::uint32_t access = 0) const {
    return Keys.count(Id(root, path, access)) != 0;
  }
  std::optional<TRegValue> Value(TRegistryRoot root, const std::wstring& path,
                                 const std::wstring& name, std::uint32_t access = 0) const {
    const TKey* key = FindKey(root, path, access);
    if (key == nullptr) return std::nullopt;
    auto it = key->Values.find(UpperAscii(name));
    if (it == key->Values.end()) return std::nullopt;
    return it->second;
  }

  // Every call of the interface methods below, in order.
  std::vector<TRegCall> Calls;

  bool CreateRegKey(TRegistryRoot root, const std::wstring& path, std::uint32_t access) override {
    Calls.push_back({"CreateRegKey", root, path, {}, access, false});
    return MakeKey(root, path, access);
  }
  std::wstring ReadRegString(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                             std::uint32_t access) override {
    Calls.push_back({"ReadRegString", root, path, name, access, false});
    const auto value = Value(root, path, name, access);
    // A DWORD or any other non-text type reads as an empty string, the same as a missing value.
    if (!value || (value->Type != kRegSz && value->Type != kRegExpandSz)) return {};
    return value->Text;
  }
  std::int32_t ReadRegInteger(TRegistryRoot root, const std::wstring& path,
                              const std::wstring& name, std::uint32_t access) override {
    Calls.push_back({"ReadRegInteger", root, path, name, access, false});
    const auto value = Value(root, path, name, access);
    // Missing, non-DWORD or wrongly sized values give -1, which is also what a stored 0xFFFFFFFF
    // reads as.
    if (!value || value->Type != kRegDword || (value->Bytes && value->Bytes->size() != 4))
      return -1;
    return static_cast<std::int32_t>(value->Number);
  }
  bool WriteRegInteger(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                       std::int32_t value, bool createOnOpen, std::uint32_t access) override {
    Calls.push_back({"WriteRegInteger", root, path, name, access, createOnOpen});
    MakeKey(root, path, WriteCreateAccess(access));
    // With createOnOpen the key is also created in the requested view; a read-only key or parent
    // makes the write fail here.
    if (createOnOpen && !MakeKey(root, path, access)) return false;
    TKey* key = FindKey(root, path, access);
    // Even an existing writable key refuses the write unless the requested access includes
    // kKeySetValue.
    if (key == nullptr || key->ReadOnly || (access & kKeySetValue) == 0) return false;
    key->Values[UpperAscii(name)] = {kRegDword, {}, static_cast<std::uint32_t>(value), {}};
    return true;
  }
  std::optional<std::uint32_t> RegValueType(TRegistryRoot root, const std::wstring& path,
                                            const std::wstring& name,
                                            std::uint32_t access) override {
    Calls.push_back({"RegValueType", root, path, name, access, false});
    const auto value = Value(root, path, name, access);
    if (!value) return std::nullopt;
    return value->Type;
  }
  bool DeleteRegValue(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                      std::uint32_t access) override {
    Calls.push_back({"DeleteRegValue", root, path, name, access, false});
    TKey* key = FindKey(root, path, access);
    if (key == nullptr || key->ReadOnly) return false;
    // Deleting a value that is not there returns false.
    return key->Values.erase(UpperAscii(name)) != 0;
  }
  std::optional<TRegRawValue> ReadRegValue(TRegistryRoot root, const std::wstring& path,
                                           const std::wstring& name,
                                           std::uint32_t access) override {
    Calls.push_back({"ReadRegValue", root, path, name, access, false});
    const auto value = Value(root, path, name, access);
    if (!value) return std::nullopt;
    TRegRawValue raw{value->Type, {}};
    if (value->Bytes) {
      raw.Data = *value->Bytes;
    } else if (value->Type == kRegDword) {
      // Little-endian: 0x12345678 becomes the bytes 78 56 34 12.
      for (int i = 0; i < 4; ++i)
        raw.Data.push_back(static_cast<std::uint8_t>(value->Number >> (8 * i)));
    } else if (value->Type == kRegSz || value->Type == kRegExpandSz) {
      // UTF-16 with its terminator, as the registry stores text.
      for (const wchar_t c : value->Text + L'\0') {
        // Each character becomes its low byte then its high byte, so "AB" gives 41 00 42 00 00 00.
        raw.Data.push_back(static_cast<std::uint8_t>(c & 0xFF));
        raw.Data.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
      }
    }
    return raw;
  }
  bool WriteRegValue(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                     const TRegRawValue& value, std::uint32_t access) override {
    Calls.push_back({"WriteRegValue", root, path, name, access, false});
    TKey* key = FindKey(root, path, access);
    if (key == nullptr || key->ReadOnly) return false;
    // The written bytes are kept as they are, so reading back returns exactly them, while Text or
    // Number is filled for the typed readers.
    TRegValue stored{value.Type, {}, 0, value.Data};
    if (value.Type == kRegSz || value.Type == kRegExpandSz) {
      // Decoding stops at the first NUL character; an odd trailing byte is ignored.
      for (std::size_t i = 0; i + 1 < value.Data.size(); i += 2) {
        const auto c = static_cast<wchar_t>(value.Data[i] | (value.Data[i + 1] << 8));
        if (c == L'\0') break;
        stored.Text.push_back(c);
      }
    } else if (value.Type == kRegDword && value.Data.size() == 4) {
      // Bytes are folded from the last to the first, so 78 56 34 12 becomes 0x12345678; any other
      // length leaves Number at 0.
      for (int i = 3; i >= 0; --i)
        stored.Number = (stored.Number << 8) | value.Data[static_cast<std::size_t>(i)];
    }
    key->Values[UpperAscii(name)] = std::move(stored);
    return true;
  }

 private:
  struct TKey {
    std::map<std::wstring, TRegValue> Values;
    bool ReadOnly = false;
  };
  using TKeyId = std::tuple<TRegistryRoot, int, std::wstring>;

  // HKLM "Software\Foo" with access 0 gives view 32 and with kKeyWow64_64Key view 64; "SOFTWAREX"
  // or any other root gives the shared view 0.
  int View(TRegistryRoot root, const std::wstring& upperPath, std::uint32_t access) const {
    if (!Windows64 || root != TRegistryRoot::LocalMachine) return 0;
    if (upperPath != L"SOFTWARE" && !upperPath.starts_with(L"SOFTWARE\\")) return 0;
    return (access & kKeyWow64_64Key) != 0 ? 64 : 32;
  }
  TKeyId Id(TRegistryRoot root, const std::wstring& path, std::uint32_t access) const {
    const std::wstring upper = UpperAscii(path);
    return {root, View(root, upper, access), upper};
  }
  const TKey* FindKey(TRegistryRoot root, const std::wstring& path, std::uint32_t access) const {
    auto it = Keys.find(Id(root, path, access));
    return it == Keys.end() ? nullptr : &it->second;
  }
  TKey* FindKey(TRegistryRoot root, const std::wstring& path, std::uint32_t access) {
    auto it = Keys.find(Id(root, path, access));
    return it == Keys.end() ? nullptr : &it->second;
  }
  // RegCreateKeyExW with full rights: every missing component is created; an existing key that
  // may not be written, or a read-only parent of a missing one, makes it fail.
  bool MakeKey(TRegistryRoot root, const std::wstring& path, std::uint32_t access) {
    std::size_t end = 0;
    const TKey* parent = nullptr;
    while (end != std::wstring::npos) {
      // Each pass extends the prefix to the next backslash: "A\B\C" visits "A", "A\B", then the
      // whole path once find returns npos and ends the loop.
      end = path.find(L'\\', end + 1);
      const std::wstring part = path.substr(0, end);
      TKey* key = FindKey(root, part, access);
      if (key == nullptr) {
        // Only a missing key is blocked by a read-only parent; existing keys below a read-only one
        // are walked through.
        if (parent != nullptr && parent->ReadOnly) return false;
        key = &Keys[Id(root, part, access)];
      }
      parent = key;
    }
    // An existing final key that is read-only also counts as failure, so a write that needs the
    // key to be writable stops here.
    return parent != nullptr && !parent->ReadOnly;
  }

  std::map<TKeyId, TKey> Keys;
};

}  // namespace dorv::test
