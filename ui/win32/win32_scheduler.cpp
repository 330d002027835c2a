/*
 * Drives the UI thread for an ISchedulerClient: the thread's message loop, a hidden top-level
 * window whose procedure reaches the scheduler through its user data, wake and quit messages,
 * timers and a millisecond clock. Attach must run on the UI thread first, as it records the thread
 * and the window everything posts to. Without a window, wake and quit go to the thread's queue and
 * timers become thread timers with identifiers the platform picks, mapped back to the client's in
 * FThreadTimers, so Run handles those messages itself.
 */
#include "ui/win32/win32_scheduler.h"

#include <windows.h>

namespace dorv::ui {
namespace {

constexpr UINT WM_DORV_WAKE = WM_APP + 1;
constexpr UINT WM_DORV_QUIT = WM_APP + 2;
constexpr wchar_t kClassName[] = L"TDorvApplication";

LRESULT CALLBACK ApplicationWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until Attach stores it, so messages sent while the window is created reach no scheduler.
  auto* scheduler = reinterpret_cast<TWin32Scheduler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_DORV_WAKE:
      if (scheduler != nullptr) scheduler->Dispatch();
      return 0;
    case WM_DORV_QUIT:
      // WM_QUIT makes GetMessageW in Run return 0 and end the loop.
      PostQuitMessage(0);
      return 0;
    case WM_TIMER:
      if (scheduler != nullptr) scheduler->TimerMessage(wParam);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

TWin32Scheduler::~TWin32Scheduler() {
  if (FWindow != nullptr) DestroyWindow(static_cast<HWND>(FWindow));
}

void TWin32Scheduler::Attach(ISchedulerClient& Client) {
  FClient = &Client;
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
  // Only a real window gets the pointer; when creation fails FWindow stays null and the
  // thread-queue path is used.
  if (window != nullptr) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  FWindow = window;
}

void TWin32Scheduler::SetTitle(const std::wstring& Title) {
  if (FWindow != nullptr) SetWindowTextW(static_cast<HWND>(FWindow), Title.c_str());
}

void TWin32Scheduler::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd == nullptr) {
      // The loop's own thread messages, when there is no application window.
      if (message.message == WM_DORV_WAKE) {
        Dispatch();
        continue;
      }
      if (message.message == WM_DORV_QUIT) {
        PostQuitMessage(0);
        continue;
      }
      // A thread timer without a callback arrives with no window and lParam 0; its wParam is the
      // platform's identifier.
      if (message.message == WM_TIMER && message.lParam == 0) {
        TimerMessage(message.wParam);
        continue;
      }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Wine without an X display creates no windows at all: the loop's own messages then go to the
// UI thread's queue, so waking and ending still work.
bool TWin32Scheduler::Post(unsigned Message) {
  // Returns whether the message was queued, so Wake can report failure.
  if (FWindow != nullptr) return PostMessageW(static_cast<HWND>(FWindow), Message, 0, 0) != 0;
  return PostThreadMessageW(FThreadId, Message, 0, 0) != 0;
}

bool TWin32Scheduler::Wake() {
  return Post(WM_DORV_WAKE);
}

void TWin32Scheduler::Quit() {
  Post(WM_DORV_QUIT);
}

bool TWin32Scheduler::StartTimer(std::uint32_t Id, std::uint32_t Interval) {
  // A window timer uses the caller's Id directly; setting the same Id again replaces the running
  // timer.
  if (FWindow != nullptr) return SetTimer(static_cast<HWND>(FWindow), Id, Interval, nullptr) != 0;
  // Stops an earlier timer with this Id, since each SetTimer(nullptr, 0, ...) makes a new one.
  // Starting Id 7 records the returned identifier P as P -> 7, and a WM_TIMER carrying P later
  // reports 7.
  StopTimer(Id);
  const UINT_PTR platformId = SetTimer(nullptr, 0, Interval, nullptr);
  if (platformId == 0) return false;
  FThreadTimers[platformId] = Id;
  return true;
}

bool TWin32Scheduler::StopTimer(std::uint32_t Id) {
  if (FWindow != nullptr) return KillTimer(static_cast<HWND>(FWindow), Id) != 0;
  // A linear search by value; each Id is in the map at most once because StartTimer stops it
  // first.
  for (auto it = FThreadTimers.begin(); it != FThreadTimers.end(); ++it) {
    if (it->second != Id) continue;
    const bool killed = KillTimer(nullptr, it->first) != 0;
    FThreadTimers.erase(it);
    return killed;
  }
  return false;
}

void TWin32Scheduler::TimerMessage(std::uintptr_t PlatformId) {
  if (FWindow != nullptr) {
    // Window timers carry the caller's Id, which came in as 32 bits, so the narrowing keeps it.
    FClient->TimerElapsed(static_cast<std::uint32_t>(PlatformId));
    return;
  }
  const auto found = FThreadTimers.find(PlatformId);
  // Identifiers no longer in the map, such as stopped timers, are ignored.
  if (found != FThreadTimers.end()) FClient->TimerElapsed(found->second);
}

std::uint64_t TWin32Scheduler::Now() const {
  // Milliseconds since the system started, in 64 bits, so it does not wrap the way GetTickCount
  // does.
  return GetTickCount64();
}

}  // namespace dorv::ui
