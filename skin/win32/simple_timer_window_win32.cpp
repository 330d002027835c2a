// The hidden window of the skin timers: a message-only window whose procedure hands WM_TIMER on
// and gives every other message to DefWindowProcW.

#include <windows.h>

#include "skin/win32/skin_platform_win32.h"

namespace dorv::skin::win32 {
namespace {

constexpr wchar_t kClassName[] = L"DorvSimpleTimerWindow";

// The client pointer comes from GWLP_USERDATA, which is set at creation and cleared before
// destruction. A WM_TIMER arriving with no client is still swallowed. wParam is the Id that was
// given to SetTimer.
LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    auto* client =
        reinterpret_cast<ISimpleTimerWindowClient*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (client != nullptr) client->TimerMessage(static_cast<std::uintptr_t>(wParam));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Looking the class up first lets a second timer window in the same process reuse the class
// instead of failing registration.
bool RegisterTimerClass(HINSTANCE instance) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  if (GetClassInfoExW(instance, kClassName, &existing)) return true;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = TimerWindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  return RegisterClassExW(&windowClass) != 0;
}

class TTimerMessageWindow final : public ISimpleTimerWindow {
 public:
  explicit TTimerMessageWindow(ISimpleTimerWindowClient& Client) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterTimerClass(instance)) return;
    // HWND_MESSAGE as parent makes the window message-only: it is never shown and gets no
    // broadcast messages.
    FWindow = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                              nullptr);
    // If the class or the window cannot be made, FWindow stays nullptr, and every timer call on
    // this object then returns false.
    if (FWindow != nullptr)
      SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Client));
  }
  // Clearing the pointer before DestroyWindow means no message handled during destruction can
  // reach a client that may already be gone.
  ~TTimerMessageWindow() override {
    if (FWindow == nullptr) return;
    // Messages still queued for the window are dropped with it.
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
    DestroyWindow(FWindow);
  }
  TTimerMessageWindow(const TTimerMessageWindow&) = delete;
  TTimerMessageWindow& operator=(const TTimerMessageWindow&) = delete;

  // Each call returns false both when the window was never created and when the platform refuses
  // it.
  bool SetTimer(std::uintptr_t Id, std::uint32_t Interval) override {
    return FWindow != nullptr && ::SetTimer(FWindow, Id, Interval, nullptr) != 0;
  }
  bool KillTimer(std::uintptr_t Id) override {
    return FWindow != nullptr && ::KillTimer(FWindow, Id) != 0;
  }
  HWND Handle() const { return FWindow; }

 private:
  HWND FWindow = nullptr;
};

}  // namespace

std::unique_ptr<ISimpleTimerWindow> CreateTimerMessageWindow(ISimpleTimerWindowClient& Client) {
  return std::make_unique<TTimerMessageWindow>(Client);
}

// Window must have come from CreateTimerMessageWindow. For any other ISimpleTimerWindow this
// downcast is undefined.
void* TimerWindowHandle(const ISimpleTimerWindow& Window) {
  return static_cast<const TTimerMessageWindow&>(Window).Handle();
}

}  // namespace dorv::skin::win32
