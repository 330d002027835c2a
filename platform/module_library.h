#pragma once
// Loading a library from a file, and the platform services that libraries speaking automation
// interfaces rely on: their string allocator and the text of a result code.

#include <cstdint>
#include <string>

#include "platform/result_codes.h"

namespace dorv {

// Module handle of a loaded library; 0 for none.
using TModuleHandle = std::uintptr_t;

TModuleHandle LoadModuleFile(const std::wstring& path);
void FreeModuleFile(TModuleHandle module);
// The address of an export; nullptr when the library has none of that name.
void* FindModuleEntry(TModuleHandle module, const char* name);

// An automation string: a 32-bit byte length stored before the characters.
using BSTR = wchar_t*;

// The allocator that pairs with a library's SysFreeString, so that strings handed to it are freed
// correctly and strings from it are freed by the allocator that made them.
struct TAutomationStrings {
  BSTR (*AllocStringLen)(const wchar_t* text, std::uint32_t length) = nullptr;
  void (*FreeString)(BSTR text) = nullptr;
  std::uint32_t (*StringLen)(BSTR text) = nullptr;
  bool Complete() const {
    return AllocStringLen != nullptr && FreeString != nullptr && StringLen != nullptr;
  }
};
TAutomationStrings AutomationStrings(TModuleHandle module);

// The platform's text for a result code, never empty.
std::wstring SystemErrorText(HRESULT code);

}  // namespace dorv
