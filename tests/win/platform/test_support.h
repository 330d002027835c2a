#pragma once
// Shared helpers of the platform tests under Wine.

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dorv::test {

// A fresh folder under the prefix's temporary folder, named after the test.
std::wstring MakeTestFolder(const std::wstring& name);
// The helper program; `withManifest` picks its copy that carries the product's manifest.
std::wstring HelperPath(bool withManifest = false);
// The helper program's command line, its path quoted.
std::wstring HelperCommand(const std::wstring& arguments, bool withManifest = false);
bool WriteTextFile(const std::wstring& path, const std::string& text, DWORD attributes = 0);
std::optional<std::string> ReadTextFile(const std::wstring& path);
bool PathExists(const std::wstring& path);
// Polls until the file exists; false when it did not appear within the limit.
bool WaitForFile(const std::wstring& path, DWORD limitMilliseconds);

// A fresh log file for program copies (an earlier run's log is removed).
std::wstring MakeInstanceLog(const std::wstring& name);
// The helper's command line for one program copy under the single-instance guard.
std::wstring InstanceCommand(const std::wstring& log, int lifetime, bool minimize = false);
// Events of every program copy by process id, in the order the copy logged them.
std::map<std::string, std::vector<std::string>> ReadInstanceLog(const std::wstring& log);
bool HasEvent(const std::vector<std::string>& events, const std::string& event);
// Waits until `count` copies have logged `event`.
bool WaitForEvents(const std::wstring& log, const std::string& event, std::size_t count);

// A child process started for observation, with its handle.
class TChild {
 public:
  explicit TChild(const std::wstring& commandLine);
  ~TChild();
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;
  bool Started() const { return FProcess != nullptr; }
  DWORD Id() const { return FProcess != nullptr ? GetProcessId(FProcess) : 0; }
  // True when the child ended within the limit.
  bool WaitEnd(DWORD limitMilliseconds);
  DWORD ExitCode() const;

 private:
  HANDLE FProcess = nullptr;
};

}  // namespace dorv::test
