/*
 * Locates resources in a loaded module and writes them to files. FindModuleResource returns a view
 * straight into the mapped image. TResources::Find turns a missing resource into an empty span,
 * and SaveResourceToFile passes the view to WriteWholeFile.
 */
#include "platform/win32/resources.h"

#include <windows.h>

namespace dorv::win32 {
namespace {

bool WriteWholeFile(const std::wstring& file, std::span<const std::byte> data) {
  // Exclusive access, truncating an existing file; the handle is closed before the result is
  // checked.
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // Resources live in a 32-bit image, so their size always fits one WriteFile call.
  const auto size = static_cast<DWORD>(data.size());
  const BOOL ok = WriteFile(handle, data.data(), size, &written, nullptr);
  CloseHandle(handle);
  return ok && written == size;
}

}  // namespace

std::optional<std::span<const std::byte>> FindModuleResource(void* module, const std::wstring& type,
                                                             const std::wstring& name) {
  HMODULE instance = module != nullptr ? static_cast<HMODULE>(module) : GetModuleHandleW(nullptr);
  HRSRC info = FindResourceW(instance, name.c_str(), type.c_str());
  if (info == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(instance, info);
  if (loaded == nullptr) return std::nullopt;
  const DWORD size = SizeofResource(instance, info);
  const void* data = LockResource(loaded);
  // A zero-size resource may lock to nullptr; it still counts as found, with an empty span.
  if (data == nullptr && size != 0) return std::nullopt;
  // Resource memory belongs to the mapped image: nothing to unlock or free while it is loaded.
  return std::span<const std::byte>(static_cast<const std::byte*>(data), size);
}

bool SaveResourceToFile(const std::wstring& type, const std::wstring& name,
                        const std::wstring& file) {
  // Uses the process's own executable, as a default TResources does.
  return TResources{}.SaveResourceToFile(type, name, file);
}

std::span<const std::byte> TResources::Find(const std::wstring& type,
                                            const std::wstring& name) const {
  // Missing and zero-size resources both come back as an empty span.
  return FindModuleResource(FModule, type, name).value_or(std::span<const std::byte>{});
}

bool TResources::SaveResourceToFile(const std::wstring& type, const std::wstring& name,
                                    const std::wstring& file) {
  const auto data = FindModuleResource(FModule, type, name);
  if (!data) return false;
  return WriteWholeFile(file, *data);
}

}  // namespace dorv::win32
