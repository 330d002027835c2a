/*
 * Shared helpers for the Win32 platform tests. They make folders under the system temp path, build
 * command lines for the helper programs beside the test executable, read and write whole files,
 * and poll for files or events. The instance log holds lines of a pid followed by an event.
 * ReadInstanceLog groups these by pid, and WaitForEvents polls that grouping until enough
 * processes have logged an event. TChild starts a process and owns its handle, ending a
 * still-running child when it is destroyed.
 */
#include "tests/win/platform/test_support.h"

#include <sstream>
#include <vector>

#include "platform/win32/probes.h"

namespace dorv::test {

// The folder is returned even when CreateDirectoryW fails because it already exists, so runs reuse
// it. GetTempPathW's result ends in a backslash, which is why no separator comes before "dorv-".
std::wstring MakeTestFolder(const std::wstring& name) {
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"dorv-" + name;
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

std::wstring HelperPath(bool withManifest) {
  std::wstring path = win32::GetProgramPath();
  // This cuts the program path just after its last backslash, keeping the folder and its trailing
  // separator.
  path.resize(path.find_last_of(L'\\') + 1);
  return path + (withManifest ? L"platform_helper_manifest.exe" : L"platform_helper.exe");
}

std::wstring HelperCommand(const std::wstring& arguments, bool withManifest) {
  // Only the program path is quoted; the arguments are appended as they are.
  return L"\"" + HelperPath(withManifest) + L"\" " + arguments;
}

std::wstring MakeInstanceLog(const std::wstring& name) {
  const std::wstring log = MakeTestFolder(name) + L"\\log.txt";
  // Any log from an earlier run is removed so that event counts start at zero.
  DeleteFileW(log.c_str());
  return log;
}

std::wstring InstanceCommand(const std::wstring& log, int lifetime, bool minimize) {
  return HelperCommand(L"instance " + log + L" " + std::to_wstring(lifetime) +
                       (minimize ? L" minimize" : L""));
}

std::map<std::string, std::vector<std::string>> ReadInstanceLog(const std::wstring& log) {
  std::map<std::string, std::vector<std::string>> events;
  std::istringstream lines(ReadTextFile(log).value_or(""));
  std::string pid, event;
  while (lines >> pid && std::getline(lines >> std::ws, event)) events[pid].push_back(event);
  return events;
}

bool HasEvent(const std::vector<std::string>& events, const std::string& event) {
  for (const std::string& e : events) {
    if (e == event) return true;
  }
  return false;
}

bool WaitForEvents(const std::wstring& log, const std::string& event, std::size_t count) {
  // 1500 polls at 20 ms bound the wait to about thirty seconds plus the time spent reading. The
  // count is of processes, not lines, that logged the event.
  for (int i = 0; i < 1500; ++i) {
    std::size_t seen = 0;
    for (const auto& [pid, events] : ReadInstanceLog(log))
      seen += HasEvent(events, event) ? 1u : 0u;
    if (seen >= count) return true;
    Sleep(20);
  }
  return false;
}

bool WriteTextFile(const std::wstring& path, const std::string& text, DWORD attributes) {
  // CREATE_ALWAYS truncates an existing file. An attributes value of 0 means normal.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == text.size();
}

std::optional<std::string> ReadTextFile(const std::wstring& path) {
  // Sharing read and write lets this open a file that another handle is still writing.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got != 0) text.append(buffer, got);
  CloseHandle(file);
  return text;
}

bool PathExists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool WaitForFile(const std::wstring& path, DWORD limitMilliseconds) {
  const DWORD start = GetTickCount();
  while (!PathExists(path)) {
    // The unsigned subtraction keeps the elapsed time correct across a GetTickCount wraparound.
    if (GetTickCount() - start > limitMilliseconds) return false;
    Sleep(20);
  }
  return true;
}

TChild::TChild(const std::wstring& commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back(L'\0');
  // CreateProcessW gets a writable, null-terminated copy of the command line. When it fails,
  // FProcess is not set, and WaitEnd and ExitCode treat a null FProcess as no child.
  if (CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &process)) {
    CloseHandle(process.hThread);
    FProcess = process.hProcess;
  }
}

TChild::~TChild() {
  if (FProcess == nullptr) return;
  // The child is terminated, with exit code 1, only if it is still running.
  if (WaitForSingleObject(FProcess, 0) == WAIT_TIMEOUT) TerminateProcess(FProcess, 1);
  CloseHandle(FProcess);
}

// This returns false on a time-out as well as when there is no child.
bool TChild::WaitEnd(DWORD limitMilliseconds) {
  return FProcess != nullptr && WaitForSingleObject(FProcess, limitMilliseconds) == WAIT_OBJECT_0;
}

DWORD TChild::ExitCode() const {
  // The result is STILL_ACTIVE both for a running child and when there is no child.
  DWORD code = STILL_ACTIVE;
  if (FProcess != nullptr) GetExitCodeProcess(FProcess, &code);
  return code;
}

}  // namespace dorv::test
