#include "platform/win32/instance_guard.h"

#include <windows.h>

#include <utility>

namespace dorv::win32 {
namespace {

constexpr WPARAM kAnswer = 1;
constexpr WPARAM kQuery = 2;

// The guard's state is the process's: there is one application window and one mutex.
UINT InstanceMessage = 0;
HANDLE InstanceMutex = nullptr;
WNDPROC OldAppWndProc = nullptr;
HWND AppWindow = nullptr;
bool LaterInstance = false;
bool Ending = false;
// A timer of the UI thread, not of the window: Wine without an X display creates no windows.
UINT_PTR AnswerTimer = 0;
std::function<void()> EndProgram;
std::function<void()> BringForward;

void StopTimer() {
  if (AnswerTimer != 0) KillTimer(nullptr, AnswerTimer);
  AnswerTimer = 0;
}

void End() {
  if (Ending) return;
  Ending = true;
  StopTimer();
  if (EndProgram) EndProgram();
}

void CALLBACK AnswerTimeout(HWND, UINT, UINT_PTR, DWORD) {
  End();
}

LRESULT CALLBACK AppWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (InstanceMessage == 0 || message != InstanceMessage) {
    return CallWindowProcW(OldAppWndProc, window, message, wParam, lParam);
  }
  HWND other = reinterpret_cast<HWND>(lParam);
  if (other == nullptr) return 0;
  if (wParam == kAnswer) {
    // Only a copy waiting for an answer acts on one: a stray message must not end a copy that
    // is installing.
    if (!LaterInstance || Ending) return 0;
    if (IsIconic(other)) {
      OpenIcon(other);
    } else {
      SetForegroundWindow(other);
    }
    End();
  } else if (wParam == kQuery) {
    // The application window is hidden: what the user sees of this copy is its main window.
    if (!LaterInstance && BringForward) BringForward();
    PostMessageW(other, InstanceMessage, kAnswer, reinterpret_cast<LPARAM>(window));
  }
  return 0;
}

}  // namespace

bool CheckInstance(void* applicationWindow, std::function<void()> endProgram,
                   std::uint32_t answerTimeout, std::function<void()> bringForward) {
  AppWindow = static_cast<HWND>(applicationWindow);
  EndProgram = std::move(endProgram);
  BringForward = std::move(bringForward);
  InstanceMessage = RegisterWindowMessageW(kInstanceName);
  OldAppWndProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(AppWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AppWndProc)));

  InstanceMutex = OpenMutexW(MUTEX_ALL_ACCESS, FALSE, kInstanceName);
  if (InstanceMutex == nullptr) {
    SetLastError(ERROR_SUCCESS);
    InstanceMutex = CreateMutexW(nullptr, FALSE, kInstanceName);
    // Two copies starting together may both fail to open it; the one whose creation found the
    // mutex already there is the later copy. A mutex this account may not open at all (another
    // account's copy) leaves no handle, and this copy runs as a first one.
    if (InstanceMutex == nullptr || GetLastError() != ERROR_ALREADY_EXISTS) return true;
  }

  LaterInstance = true;
  // The user just started this copy: the running one may take the foreground from it.
  AllowSetForegroundWindow(ASFW_ANY);
  AnswerTimer = SetTimer(nullptr, 0, answerTimeout, &AnswerTimeout);
  DWORD recipients = BSM_APPLICATIONS;
  BroadcastSystemMessageW(BSF_POSTMESSAGE | BSF_IGNORECURRENTTASK, &recipients, InstanceMessage,
                          kQuery, reinterpret_cast<LPARAM>(AppWindow));
  return false;
}

bool IsLaterInstance() {
  return LaterInstance;
}

void ReleaseInstance() {
  StopTimer();
  if (OldAppWndProc != nullptr) {
    SetWindowLongPtrW(AppWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OldAppWndProc));
    OldAppWndProc = nullptr;
  }
  if (InstanceMutex != nullptr) {
    CloseHandle(InstanceMutex);
    InstanceMutex = nullptr;
  }
  EndProgram = nullptr;
  BringForward = nullptr;
}

}  // namespace dorv::win32
