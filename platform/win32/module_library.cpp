#include "platform/module_library.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <oleauto.h>

#include <cstdio>

namespace dorv {
namespace {

BSTR AllocStringLen(const wchar_t* text, std::uint32_t length) {
  return ::SysAllocStringLen(text, length);
}
void FreeString(BSTR text) {
  ::SysFreeString(text);
}
std::uint32_t StringLen(BSTR text) {
  return ::SysStringLen(text);
}

}  // namespace

TModuleHandle LoadModuleFile(const std::wstring& path) {
  // A damaged or foreign file must not bring up a system dialog on an unattended run.
  DWORD oldMode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &oldMode);
  HMODULE module = LoadLibraryW(path.c_str());
  SetThreadErrorMode(oldMode, nullptr);
  return reinterpret_cast<TModuleHandle>(module);
}

void FreeModuleFile(TModuleHandle module) {
  if (module != 0) FreeLibrary(reinterpret_cast<HMODULE>(module));
}

void* FindModuleEntry(TModuleHandle module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(module), name));
}

// The Windows engine takes its strings from the system's OLE automation library, as we do.
TAutomationStrings AutomationStrings(TModuleHandle) {
  TAutomationStrings strings;
  strings.AllocStringLen = &AllocStringLen;
  strings.FreeString = &FreeString;
  strings.StringLen = &StringLen;
  return strings;
}

std::wstring SystemErrorText(HRESULT code) {
  wchar_t buffer[512];
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, static_cast<DWORD>(code), 0, buffer,
                                      static_cast<DWORD>(std::size(buffer)), nullptr);
  std::wstring text(buffer, length);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.pop_back();
  }
  if (text.empty()) {
    wchar_t fallback[32];
    std::swprintf(fallback, std::size(fallback), L"Error 0x%08X", static_cast<unsigned>(code));
    text = fallback;
  }
  return text;
}

}  // namespace dorv
