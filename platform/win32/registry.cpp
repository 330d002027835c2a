/*
 * Implements the registry helpers on the Win32 registry calls. Each helper opens or creates its
 * key into a TKey on the stack, which closes it on every return path. It then queries or sets one
 * value and turns any failure into an empty, -1, false or nullopt result. Readers and CreateRegKey
 * pass the caller's mask through ReadKeyAccess or CreateKeyAccess. The delete and the raw write
 * add only its view bits to KEY_SET_VALUE.
 */
#include "platform/win32/registry.h"

#include <windows.h>

#include "platform/registry_access.h"

namespace dorv::win32 {
namespace {

// Closes the key when the helper returns, whichever way it does.
class TKey {
 public:
  TKey() = default;
  ~TKey() {
    if (FHandle != nullptr) RegCloseKey(FHandle);
  }
  TKey(const TKey&) = delete;
  TKey& operator=(const TKey&) = delete;
  // Lets the open and create calls write the handle straight into the member.
  HKEY* Out() { return &FHandle; }
  HKEY Get() const { return FHandle; }

 private:
  // nullptr means there is nothing to close.
  HKEY FHandle = nullptr;
};

bool OpenKey(HKEY root, const std::wstring& path, REGSAM access, TKey& key) {
  return RegOpenKeyExW(root, path.c_str(), 0, access, key.Out()) == ERROR_SUCCESS;
}

bool CreateKey(HKEY root, const std::wstring& path, REGSAM access, TKey& key) {
  // RegCreateKeyExW also opens a key that already exists, so this succeeds in both cases.
  return RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                         key.Out(), nullptr) == ERROR_SUCCESS;
}

}  // namespace

TRootKey RootKey(TRegistryRoot root) {
  switch (root) {
    case TRegistryRoot::LocalMachine:
      return HKEY_LOCAL_MACHINE;
    case TRegistryRoot::Users:
      return HKEY_USERS;
    case TRegistryRoot::CurrentUser:
      return HKEY_CURRENT_USER;
  }
  // Reached only for a value outside the three roots.
  return nullptr;
}

bool CreateRegKey(TRootKey root, const std::wstring& path, std::uint32_t access) {
  TKey key;
  return CreateKey(root, path, CreateKeyAccess(access), key);
}

void ReadRegString(TRootKey root, const std::wstring& path, const std::wstring& name,
                   std::uint32_t access, std::wstring& value) {
  // Cleared first, so value is empty after any failure or a non-string type.
  value.clear();
  TKey key;
  if (!OpenKey(root, path, ReadKeyAccess(access), key)) return;
  DWORD type = 0;
  DWORD size = 0;
  for (;;) {
    if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
      return;
    }
    // The size is in bytes and may lack a terminator, so one spare character is added. A stored ab
    // with its terminator is 6 bytes: the buffer holds 4 characters and got comes back 6. The text
    // is cut to 3 characters, then at the terminator to ab.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    DWORD got = size;
    const LSTATUS status = RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type,
                                            reinterpret_cast<BYTE*>(text.data()), &got);
    if (status == ERROR_MORE_DATA) continue;  // the value grew in between
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return;
    // The stored data need not end with a terminator, or may hold one early.
    text.resize(got / sizeof(wchar_t));
    const std::size_t end = text.find(L'\0');
    if (end != std::wstring::npos) text.resize(end);
    value = std::move(text);
    return;
  }
}

std::int32_t ReadRegInteger(TRootKey root, const std::wstring& path, const std::wstring& name,
                            std::uint32_t access) {
  TKey key;
  // -1 stands for every failure, and a stored 0xFFFFFFFF reads back as -1 too. Only a four-byte
  // REG_DWORD counts.
  if (!OpenKey(root, path, ReadKeyAccess(access), key)) return -1;
  DWORD type = 0;
  DWORD data = 0;
  DWORD size = sizeof data;
  if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data),
                       &size) != ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof data) {
    return -1;
  }
  return static_cast<std::int32_t>(data);
}

bool WriteRegInteger(TRootKey root, const std::wstring& path, const std::wstring& name,
                     std::int32_t value, bool createOnOpen, std::uint32_t access) {
  // The key is first created with WriteCreateAccess's mask whatever createOnOpen says. It is then
  // opened or created again with the caller's whole mask to set the value.
  CreateRegKey(root, path, WriteCreateAccess(access));
  TKey key;
  const bool opened =
      createOnOpen ? CreateKey(root, path, access, key) : OpenKey(root, path, access, key);
  if (!opened) return false;
  // Negative values are stored as their two's-complement bit pattern.
  const auto data = static_cast<DWORD>(value);
  return RegSetValueExW(key.Get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                        sizeof data) == ERROR_SUCCESS;
}

std::optional<std::uint32_t> RegValueType(TRootKey root, const std::wstring& path,
                                          const std::wstring& name, std::uint32_t access) {
  TKey key;
  if (!OpenKey(root, path, ReadKeyAccess(access), key)) return std::nullopt;
  DWORD type = 0;
  // No data buffer is passed, so only the type is asked for.
  if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, nullptr) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return type;
}

bool DeleteRegValue(TRootKey root, const std::wstring& path, const std::wstring& name,
                    std::uint32_t access) {
  TKey key;
  // Only the caller's view bits are kept, added to the one right deleting needs.
  if (!OpenKey(root, path, KEY_SET_VALUE | (access & kKeyViewBits), key)) return false;
  return RegDeleteValueW(key.Get(), name.c_str()) == ERROR_SUCCESS;
}

std::optional<TRegRawValue> ReadRegValue(TRootKey root, const std::wstring& path,
                                         const std::wstring& name, std::uint32_t access) {
  TKey key;
  if (!OpenKey(root, path, ReadKeyAccess(access), key)) return std::nullopt;
  TRegRawValue value;
  DWORD type = 0;
  DWORD size = 0;
  for (;;) {
    if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
      return std::nullopt;
    value.Data.resize(size);
    DWORD got = size;
    const LSTATUS status =
        RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, value.Data.data(), &got);
    if (status == ERROR_MORE_DATA) continue;  // the value grew in between
    if (status != ERROR_SUCCESS) return std::nullopt;
    // got may be less than the first size, so Data is trimmed to it.
    value.Data.resize(got);
    value.Type = type;
    return value;
  }
}

bool WriteRegValue(TRootKey root, const std::wstring& path, const std::wstring& name,
                   const TRegRawValue& value, std::uint32_t access) {
  TKey key;
  if (!OpenKey(root, path, KEY_SET_VALUE | (access & kKeyViewBits), key)) return false;
  // The type and bytes are written as given, with no check of either.
  return RegSetValueExW(key.Get(), name.c_str(), 0, value.Type, value.Data.data(),
                        static_cast<DWORD>(value.Data.size())) == ERROR_SUCCESS;
}

}  // namespace dorv::win32
