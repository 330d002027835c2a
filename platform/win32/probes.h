#pragma once
// Environment probes of the running Windows system. Each call asks the system again.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"

struct _OSVERSIONINFOEXW;

namespace dorv::win32 {

bool GetOsVersionInfo(_OSVERSIONINFOEXW& record);
int GetOsMajorVersion();
bool IsPeEnvironment();
bool IsWindows64();
// Per-thread switch of the WOW64 file-system redirection; strict pairs on one thread.
void DisableFsRedirection();
void RevertFsRedirection();

class TEnvironment final : public IEnvironment {
 public:
  std::wstring Variable(std::wstring_view name) const override;
};

class TFileProbe final : public IFileProbe {
 public:
  bool FileExists(std::wstring_view path) const override;
};

class TSystemProbes final : public ISystemProbes {
 public:
  int GetOsMajorVersion() override { return win32::GetOsMajorVersion(); }
  bool IsPeEnvironment() override { return win32::IsPeEnvironment(); }
  bool IsWindows64() override { return win32::IsWindows64(); }
  void DisableFsRedirection() override { win32::DisableFsRedirection(); }
  void RevertFsRedirection() override { win32::RevertFsRedirection(); }
};

// The platform's splitting of a command line (blanks separate, double quotes group).
std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine);
// Arguments of this process without the program name.
std::vector<std::wstring> GetCommandLineArguments();
// The thread locale as it is when the process starts; 0x0409 when the platform gives 0.
std::uint32_t GetStartupThreadLocale();
std::wstring GetProgramPath();

}  // namespace dorv::win32
