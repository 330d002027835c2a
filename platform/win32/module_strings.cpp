/*
 * Reads one string resource from a module file that is loaded as data only, so none of its code
 * runs, and frees the module before returning.
 */
#include "platform/win32/module_strings.h"

#include <windows.h>

namespace dorv::win32 {

std::optional<std::wstring> TModuleStrings::LoadModuleString(const std::wstring& module,
                                                             std::uint32_t block,
                                                             std::uint32_t id) {
  HMODULE instance = LoadLibraryExW(module.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (instance == nullptr) return std::nullopt;
  std::optional<std::wstring> result;
  // Gives nullopt when the block is absent, and an empty string when the block exists but the id
  // yields nothing.
  if (FindResourceW(instance, MAKEINTRESOURCEW(block), RT_STRING) != nullptr) {
    wchar_t buffer[255] = {};
    const int length = LoadStringW(instance, id, buffer, 255);
    result.emplace(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
  }
  FreeLibrary(instance);
  return result;
}

}  // namespace dorv::win32
