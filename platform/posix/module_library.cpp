#include "platform/module_library.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/native_files.h"

namespace dorv {

TModuleHandle LoadModuleFile(const std::wstring& path) {
  void* module = dlopen(NativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  return reinterpret_cast<TModuleHandle>(module);
}

void FreeModuleFile(TModuleHandle module) {
  if (module != 0) dlclose(reinterpret_cast<void*>(module));
}

void* FindModuleEntry(TModuleHandle module, const char* name) {
  return dlsym(reinterpret_cast<void*>(module), name);
}

// The engine's POSIX build brings its own string functions and frees with them what it is given;
// only its exports pair with them.
TAutomationStrings AutomationStrings(TModuleHandle module) {
  TAutomationStrings strings;
  strings.AllocStringLen = reinterpret_cast<decltype(strings.AllocStringLen)>(
      FindModuleEntry(module, "SysAllocStringLen"));
  strings.FreeString =
      reinterpret_cast<decltype(strings.FreeString)>(FindModuleEntry(module, "SysFreeString"));
  strings.StringLen =
      reinterpret_cast<decltype(strings.StringLen)>(FindModuleEntry(module, "SysStringLen"));
  return strings;
}

namespace {

struct TKnownResult {
  HRESULT Code;
  const wchar_t* Text;
};

// The codes the engine returns that carry no system error number.
constexpr TKnownResult kKnownResults[] = {
    {kFalse, L"Incorrect function."},
    {kNotImplemented, L"Not implemented"},
    {kNoInterface, L"No such interface supported"},
    {kPointer, L"Invalid pointer"},
    {kAbort, L"Operation aborted"},
    {kFail, L"Unspecified error"},
    {kInvalidFunction, L"Unable to perform requested operation."},
};

std::wstring Widen(const char* text) {
  std::wstring wide;
  for (const char* p = text; *p != '\0'; ++p) wide.push_back(static_cast<unsigned char>(*p));
  return wide;
}

}  // namespace

std::wstring SystemErrorText(HRESULT code) {
  for (const TKnownResult& known : kKnownResults) {
    if (known.Code == code) return known.Text;
  }
  const auto bits = static_cast<std::uint32_t>(code);
  if ((bits & 0xFFFF0000u) == 0x80070000u) {
    char buffer[256];
    const int error = static_cast<int>(bits & 0xFFFFu);
    // The GNU strerror_r returns its text, which need not be in the buffer.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return Widen(text);
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "Error 0x%08X", bits);
  return Widen(buffer);
}

}  // namespace dorv
