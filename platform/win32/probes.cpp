/*
 * Answers questions about the running Windows system and this process. Several kernel32 entries
 * are found by name through LookUp, so where one is absent the probe answers false or does
 * nothing. DisableFsRedirection fills the single SavedRedirection slot that RevertFsRedirection
 * hands back, so the two calls must be paired.
 */
#include "platform/win32/probes.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/pe_environment.h"

namespace dorv::win32 {
namespace {

using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, PBOOL);
using GetNativeSystemInfoFn = void(WINAPI*)(LPSYSTEM_INFO);
using Wow64RedirectionFn = BOOL(WINAPI*)(PVOID*);

// One slot for the process: the bracket is only ever opened and closed on the worker thread.
PVOID SavedRedirection = nullptr;

template <typename Fn>
Fn LookUp(HMODULE module, const char* name) {
  // GetProcAddress hands back a generic pointer; the signatures above are the documented ones.
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Does nothing when kernel32 or the named entry is missing; the entry writes its state through
// slot.
void CallRedirection(const char* entry, PVOID* slot) {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (kernel == nullptr) return;
  auto fn = LookUp<Wow64RedirectionFn>(kernel, entry);
  if (fn != nullptr) fn(slot);
}

}  // namespace

bool GetOsVersionInfo(OSVERSIONINFOEXW& record) {
  ZeroMemory(&record, sizeof record);
  // GetVersionExW needs the size set first, and the EX size makes it fill the extended fields too.
  record.dwOSVersionInfoSize = sizeof record;
  if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&record))) {
    // A zero size marks the record as not filled for callers that keep it.
    record.dwOSVersionInfoSize = 0;
    return false;
  }
  return true;
}

int GetOsMajorVersion() {
  OSVERSIONINFOEXW record;
  // 0 stands for an unknown version.
  if (!GetOsVersionInfo(record)) return 0;
  return static_cast<int>(record.dwMajorVersion);
}

bool IsPeEnvironment() {
  return dorv::IsPeEnvironment(TEnvironment{}, TFileProbe{});
}

bool IsWindows64() {
  HMODULE kernel = GetModuleHandleW(L"KERNEL32.DLL");
  if (kernel == nullptr) kernel = LoadLibraryW(L"KERNEL32.DLL");
  if (kernel == nullptr) return false;
  auto isWow64Process = LookUp<IsWow64ProcessFn>(kernel, "IsWow64Process");
  auto getNativeSystemInfo = LookUp<GetNativeSystemInfoFn>(kernel, "GetNativeSystemInfo");
  if (isWow64Process == nullptr) return false;
  BOOL wow64 = FALSE;
  // Only a process that IsWow64Process reports as WOW64 reaches the native check. Any process
  // reported FALSE, a native 64-bit one included, gets false here.
  if (!isWow64Process(GetCurrentProcess(), &wow64) || !wow64 || getNativeSystemInfo == nullptr) {
    return false;
  }
  SYSTEM_INFO info{};
  getNativeSystemInfo(&info);
  // GetNativeSystemInfo reports the machine's own architecture, not the one a WOW64 process sees.
  return info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ||
         info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64;
}

void DisableFsRedirection() {
  CallRedirection("Wow64DisableWow64FsRedirection", &SavedRedirection);
}

void RevertFsRedirection() {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (kernel == nullptr) return;
  using RevertFn = BOOL(WINAPI*)(PVOID);
  auto fn = LookUp<RevertFn>(kernel, "Wow64RevertWow64FsRedirection");
  // Hands back the value DisableFsRedirection stored, restoring the redirection state from before
  // that call.
  if (fn != nullptr) fn(SavedRedirection);
}

std::wstring TEnvironment::Variable(std::wstring_view name) const {
  const std::wstring key(name);
  // A zero-size probe returns the length including the terminator; a read that fits returns it
  // without. For abc the probe gives 4 and the read gives 3, so value is cut to 3. A missing
  // variable gives 0 and an empty result.
  DWORD size = GetEnvironmentVariableW(key.c_str(), nullptr, 0);
  while (size != 0) {
    std::wstring value(size, L'\0');
    const DWORD written = GetEnvironmentVariableW(key.c_str(), value.data(), size);
    if (written < size) {
      value.resize(written);
      return value;
    }
    size = written;  // the variable grew in between
  }
  return {};
}

bool TFileProbe::FileExists(std::wstring_view path) const {
  const std::wstring file(path);
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  }
  // The attributes are the link's own: a link counts by what it points at, so its target is
  // opened (which follows the link) and asked; a dangling link opens nothing.
  const HANDLE target = CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (target == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(target, &info) != 0;
  CloseHandle(target);
  return known && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine) {
  std::vector<std::wstring> result;
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(commandLine.c_str(), &count);
  if (argv == nullptr) return result;
  for (int i = 0; i < count; ++i) result.emplace_back(argv[i]);
  // CommandLineToArgvW allocates the array as one block, which is released once its strings are
  // copied.
  LocalFree(argv);
  return result;
}

std::vector<std::wstring> GetCommandLineArguments() {
  std::vector<std::wstring> all = SplitCommandLine(GetCommandLineW());
  if (!all.empty()) all.erase(all.begin());
  return all;
}

// The lambda runs once, on the first call; later calls return the stored value.
std::uint32_t GetStartupThreadLocale() {
  // Read on first use, which the program makes before anything can change the thread locale.
  static const std::uint32_t locale = [] {
    const LCID id = GetThreadLocale();
    return id == 0 ? 0x0409u : static_cast<std::uint32_t>(id);
  }();
  return locale;
}

std::wstring GetProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // GetModuleFileNameW returns the buffer size when the path is cut short, so only a smaller
    // count means the whole path fit. Otherwise the buffer doubles through 260, 520 and 1040
    // characters, and the call repeats.
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace dorv::win32
