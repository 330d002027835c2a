/*
 * Declares the registry helpers on raw root handles, and TRegistry, which implements IRegistry.
 * TRegistry maps each TRegistryRoot through RootKey and forwards to the helper of the same name.
 * ReadRegString alone fills an out parameter, which TRegistry turns into a return value.
 */
#pragma once
// Registry value helpers. Each call opens what it needs, closes it before returning and reports
// failure only through its result. Of the access masks given to the readers and to
// CreateRegKey only the view bits (KEY_WOW64_64KEY, KEY_WOW64_32KEY) count.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/host.h"

// Declared here so the header needs no windows.h; TRootKey is then the same type as HKEY.
struct HKEY__;

namespace dorv::win32 {

using TRootKey = HKEY__*;

// One of the three Win32 predefined roots, or nullptr for any other value.
TRootKey RootKey(TRegistryRoot root);

// True both when the key is created and when it already exists; the key is closed again.
bool CreateRegKey(TRootKey root, const std::wstring& path, std::uint32_t access);
// Only REG_SZ and REG_EXPAND_SZ are read, the latter without expanding; anything else leaves value
// empty.
void ReadRegString(TRootKey root, const std::wstring& path, const std::wstring& name,
                   std::uint32_t access, std::wstring& value);
// The REG_DWORD as a signed value, or -1 when it is missing, of another type or unreadable.
std::int32_t ReadRegInteger(TRootKey root, const std::wstring& path, const std::wstring& name,
                            std::uint32_t access);
// Creates the key beforehand in any case. createOnOpen picks creating or plain opening for the
// write itself, which uses the whole access mask.
bool WriteRegInteger(TRootKey root, const std::wstring& path, const std::wstring& name,
                     std::int32_t value, bool createOnOpen, std::uint32_t access);
// The stored type code, or nullopt when the key or value is missing.
std::optional<std::uint32_t> RegValueType(TRootKey root, const std::wstring& path,
                                          const std::wstring& name, std::uint32_t access);
bool DeleteRegValue(TRootKey root, const std::wstring& path, const std::wstring& name,
                    std::uint32_t access);
// The raw bytes and type code as stored.
std::optional<TRegRawValue> ReadRegValue(TRootKey root, const std::wstring& path,
                                         const std::wstring& name, std::uint32_t access);
// The key must exist; it is never created here.
bool WriteRegValue(TRootKey root, const std::wstring& path, const std::wstring& name,
                   const TRegRawValue& value, std::uint32_t access);

class TRegistry final : public IRegistry {
 public:
  bool CreateRegKey(TRegistryRoot root, const std::wstring& path, std::uint32_t access) override {
    return win32::CreateRegKey(RootKey(root), path, access);
  }
  std::wstring ReadRegString(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                             std::uint32_t access) override {
    std::wstring value;
    win32::ReadRegString(RootKey(root), path, name, access, value);
    return value;
  }
  std::int32_t ReadRegInteger(TRegistryRoot root, const std::wstring& path,
                              const std::wstring& name, std::uint32_t access) override {
    return win32::ReadRegInteger(RootKey(root), path, name, access);
  }
  bool WriteRegInteger(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                       std::int32_t value, bool createOnOpen, std::uint32_t access) override {
    return win32::WriteRegInteger(RootKey(root), path, name, value, createOnOpen, access);
  }
  std::optional<std::uint32_t> RegValueType(TRegistryRoot root, const std::wstring& path,
                                            const std::wstring& name,
                                            std::uint32_t access) override {
    return win32::RegValueType(RootKey(root), path, name, access);
  }
  bool DeleteRegValue(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                      std::uint32_t access) override {
    return win32::DeleteRegValue(RootKey(root), path, name, access);
  }
  std::optional<TRegRawValue> ReadRegValue(TRegistryRoot root, const std::wstring& path,
                                           const std::wstring& name,
                                           std::uint32_t access) override {
    return win32::ReadRegValue(RootKey(root), path, name, access);
  }
  bool WriteRegValue(TRegistryRoot root, const std::wstring& path, const std::wstring& name,
                     const TRegRawValue& value, std::uint32_t access) override {
    return win32::WriteRegValue(RootKey(root), path, name, value, access);
  }
};

}  // namespace dorv::win32
