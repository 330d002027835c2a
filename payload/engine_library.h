#pragma once
// Loading the engine library from a file, and the platform services the engine's interfaces
// rely on: its string allocator and the text of a result code.

#include <cstdint>
#include <string>

#include "payload/engine_interfaces.h"

namespace dorv {

// Module handle of a loaded library; 0 for none.
using TModuleHandle = std::uintptr_t;

TModuleHandle LoadEngineLibrary(const std::wstring& path);
void FreeEngineLibrary(TModuleHandle module);
// The address of an export; nullptr when the library has none of that name.
void* FindEngineEntry(TModuleHandle module, const char* name);

// The allocator that pairs with the engine's SysFreeString, so that strings handed to the engine
// are freed correctly and strings from the engine are freed by the allocator that made them.
struct TEngineStrings {
  BSTR (*AllocStringLen)(const wchar_t* text, std::uint32_t length) = nullptr;
  void (*FreeString)(BSTR text) = nullptr;
  std::uint32_t (*StringLen)(BSTR text) = nullptr;
  bool Complete() const {
    return AllocStringLen != nullptr && FreeString != nullptr && StringLen != nullptr;
  }
};
TEngineStrings EngineStrings(TModuleHandle module);

// The platform's text for a result code, never empty.
std::wstring SystemErrorText(HRESULT code);

}  // namespace dorv
