#include "platform/win32/processes.h"

#include <windows.h>

#include <vector>

namespace dorv::win32 {
namespace {

constexpr DWORD kPollMilliseconds = 100;
#ifndef _WIN64
static_assert(sizeof(STARTUPINFOW) == 68);
#endif

void DispatchPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

TCommandResult RunCommand(const std::wstring& commandLine, std::int32_t wait, std::uint16_t show) {
  TCommandResult result;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = show;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets a buffer of this call's own.
  std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back(L'\0');
  if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE,
                      CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup,
                      &process)) {
    result.StartError = GetLastError();
    return result;
  }
  result.Started = true;
  DWORD waited = WAIT_TIMEOUT;
  if (wait == -1) {
    // On the UI thread this keeps the window painting and posted work running meanwhile.
    do {
      waited = WaitForSingleObject(process.hProcess, kPollMilliseconds);
      DispatchPendingMessages();
    } while (waited == WAIT_TIMEOUT);
  } else {
    waited = WaitForSingleObject(process.hProcess, static_cast<DWORD>(wait));
  }
  DWORD exitCode = 0;
  // STILL_ACTIVE is also a possible exit code, so only a signalled handle says the child ended.
  if (waited == WAIT_OBJECT_0 && GetExitCodeProcess(process.hProcess, &exitCode)) {
    result.Ended = true;
    result.ExitCode = exitCode;
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return result;
}

}  // namespace dorv::win32
