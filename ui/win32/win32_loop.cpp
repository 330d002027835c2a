/*
 * Runs the UI thread's message loop for a TApplication and owns a hidden top-level window whose
 * procedure finds the application through its user data. Wake and Quit post private messages to
 * that window, or to the thread's queue when there is none; Run handles those thread messages
 * itself because DispatchMessageW has no window to deliver them to. Initialize must run on the UI
 * thread before Run, Wake or Quit, since it records the thread and the window they post to.
 */
#include "ui/win32/win32_loop.h"

#include <windows.h>

namespace dorv::ui {
namespace {

// Private values in the WM_APP range, shared by the window procedure and Run.
constexpr UINT WM_DORV_WAKE = WM_APP + 1;
constexpr UINT WM_DORV_QUIT = WM_APP + 2;
constexpr wchar_t kClassName[] = L"TDorvApplication";

LRESULT CALLBACK ApplicationWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until Initialize stores the pointer, so messages sent while the window is created find no
  // application.
  auto* application = reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_DORV_WAKE:
      if (application != nullptr) application->DispatchQueued();
      return 0;
    case WM_DORV_QUIT:
      // Turns the request into WM_QUIT carrying the exit code, which makes GetMessageW in Run
      // return 0.
      PostQuitMessage(application != nullptr ? application->ExitCode : 0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

TWin32Loop::~TWin32Loop() {
  if (FHandle != nullptr) DestroyWindow(static_cast<HWND>(FHandle));
}

void TWin32Loop::Initialize(TApplication& application) {
  FApplication = &application;
  FThreadId = GetCurrentThreadId();
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ApplicationWndProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  // A hidden top-level window: the target of messages between copies of the program.
  HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                nullptr, instance, nullptr);
  // Lets the window procedure reach the application for the wake and quit messages.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&application));
  FHandle = window;
}

void TWin32Loop::SetTitle(const std::wstring& title) {
  SetWindowTextW(static_cast<HWND>(FHandle), title.c_str());
}

void TWin32Loop::Run() {
  MSG message;
  // GetMessageW returns 0 on WM_QUIT and -1 on error; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Thread messages have no window, so the loop's own ones are handled here.
    if (message.hwnd == nullptr && message.message == WM_DORV_WAKE) {
      FApplication->DispatchQueued();
      continue;
    }
    if (message.hwnd == nullptr && message.message == WM_DORV_QUIT) {
      PostQuitMessage(FApplication->ExitCode);
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Wine without an X display creates no windows at all: the loop's own messages then go to the
// UI thread's queue, so waking and ending still work.
void TWin32Loop::Post(unsigned message) {
  // With a window, messages are handled by its procedure; otherwise they land in the recorded
  // thread's queue.
  if (FHandle != nullptr) {
    PostMessageW(static_cast<HWND>(FHandle), message, 0, 0);
  } else {
    PostThreadMessageW(FThreadId, message, 0, 0);
  }
}

void TWin32Loop::Wake() {
  Post(WM_DORV_WAKE);
}

void TWin32Loop::Quit() {
  Post(WM_DORV_QUIT);
}

}  // namespace dorv::ui
