// Child program of the platform tests. Modes:
//   sleep <ms> <file>             sleeps, then writes the file as its last act
//   startup <file>                writes what its startup record and console say
//   version <file>                writes GetOsMajorVersion as seen without a manifest
//   instance <log> <lifetime-ms> [minimize]
//                                 a program copy under the single-instance guard; appends its
//                                 events to the log, a first copy ends after its lifetime
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/instance_guard.h"
#include "platform/win32/probes.h"
#include "ui/application.h"
#include "ui/win32/win32_backend.h"

namespace {

using namespace dorv;

bool WriteText(const std::wstring& path, const std::string& text, DWORD disposition) {
  // OPEN_ALWAYS opens for FILE_APPEND_DATA, so each write goes to the end of the file. The shared
  // read/write mode lets several copies log to one file. Other dispositions get GENERIC_WRITE.
  HANDLE file = CreateFileW(
      path.c_str(), disposition == OPEN_ALWAYS ? FILE_APPEND_DATA : GENERIC_WRITE,
      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  // True only when every byte was written. A failed WriteFile leaves `written` at 0, so empty text
  // still counts as success.
  return written == text.size();
}

std::string Narrow(const std::wstring& text) {
  std::string result;
  // Only ASCII passes through; every other character becomes '?', one byte each.
  for (wchar_t c : text) result.push_back(c < 128 ? static_cast<char>(c) : '?');
  return result;
}

int Startup(const std::wstring& file) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  wchar_t title[256] = {};
  // The buffer is zeroed and 255 leaves room for the terminator. If the call fails, the title
  // stays empty.
  GetConsoleTitleW(title, 255);
  std::string text = "flags=" + std::to_string(startup.dwFlags) +
                     " show=" + std::to_string(startup.wShowWindow) + " title=" + Narrow(title) +
                     "\n";
  return WriteText(file, text, CREATE_ALWAYS) ? 0 : 1;
}

// The single-instance copy.
ui::TApplication* Application = nullptr;
// These globals hold state for the window procedure and the timer callback, which take no context
// argument.
std::wstring LogPath;
UINT InstanceMessage = 0;
WNDPROC GuardProc = nullptr;

void Log(const std::string& event) {
  // Each line starts with the process id, so a reader can sort the events by copy.
  WriteText(LogPath, std::to_string(GetCurrentProcessId()) + " " + event + "\n", OPEN_ALWAYS);
}

// Sits in front of the guard's window procedure to record the protocol as it arrives.
LRESULT CALLBACK ObserverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only the registered message is logged: wParam 2 as "query" and 1 as "answer". Every message,
  // logged or not, goes on unchanged to the guard's procedure.
  if (message == InstanceMessage) {
    if (wParam == 2) Log("query");
    if (wParam == 1) Log("answer");
  }
  return CallWindowProcW(GuardProc, window, message, wParam, lParam);
}

void CALLBACK LifetimeOver(HWND, UINT, UINT_PTR, DWORD) {
  // Ends the message loop once the first copy's lifetime has passed.
  Application->Terminate();
}

int Instance(const std::wstring& log, UINT lifetime, bool minimize) {
  LogPath = log;
  ui::TApplication application(std::make_unique<ui::TWin32Backend>());
  Application = &application;
  application.Initialize();
  application.SetTitle(L"Dorv");
  HWND appWindow =
      static_cast<HWND>(static_cast<ui::TWin32Backend&>(application.Backend()).ApplicationWindow());
  HWND mainForm = nullptr;
  {
    // The guard lives in this block, and its callback ends this copy's loop.
    win32::TInstanceGuard guard(appWindow, [&] { application.Terminate(); });
    // The same registered name as the guard's gives the same message id, so the observer
    // recognises the guard's messages.
    InstanceMessage = RegisterWindowMessageW(win32::kInstanceName);
    // SetWindowLongPtrW returns the previous procedure. It is kept both to forward messages to and
    // to put back after the loop.
    GuardProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(appWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ObserverProc)));
    // A later copy shows no window and sets no timer, so its loop ends only through the guard's
    // callback.
    if (guard.IsLaterInstance()) application.ShowMainForm = false;
    Log(guard.IsLaterInstance() ? "later" : "first");
    if (application.ShowMainForm) {
      mainForm = CreateWindowExW(0, L"STATIC", L"Dorv main form", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 10, 10, 300, 200, nullptr, nullptr, nullptr, nullptr);
      Log("window");
      if (minimize) {
        // Minimized without activation; the log records whether the window then reports as iconic.
        ShowWindow(appWindow, SW_SHOWMINNOACTIVE);
        Log(IsIconic(appWindow) ? "minimized iconic=1" : "minimized iconic=0");
      }
      // With no window given, the timer is delivered through this thread's message loop to
      // LifetimeOver.
      SetTimer(nullptr, 0, lifetime, &LifetimeOver);
    }
    application.Run();
    Log(IsIconic(appWindow) ? "end iconic=1" : "end iconic=0");
    // The guard's procedure is put back before the guard is destroyed at the end of the block.
    SetWindowLongPtrW(appWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GuardProc));
  }
  if (mainForm != nullptr) DestroyWindow(mainForm);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // argv[0] is skipped; the first remaining argument names the mode.
  const std::vector<std::wstring> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == L"sleep") {
    Sleep(static_cast<DWORD>(std::stoul(args[1])));
    return WriteText(args[2], "done\n", CREATE_ALWAYS) ? 0 : 1;
  }
  if (args.size() == 2 && args[0] == L"startup") return Startup(args[1]);
  // "exit" returns the given number as the process exit code.
  if (args.size() == 2 && args[0] == L"exit") return static_cast<int>(std::stoul(args[1]));
  if (args.size() == 2 && args[0] == L"version") {
    return WriteText(args[1], std::to_string(win32::GetOsMajorVersion()) + "\n", CREATE_ALWAYS) ? 0
                                                                                                : 1;
  }
  if (args.size() >= 3 && args[0] == L"instance") {
    return Instance(args[1], static_cast<UINT>(std::stoul(args[2])),
                    args.size() == 4 && args[3] == L"minimize");
  }
  // An unknown mode or a wrong argument count ends with 2.
  return 2;
}
