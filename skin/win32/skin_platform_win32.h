#pragma once
// The skin toolkit's Win32 parts: the hidden window behind the skin timers and the platform's
// popup menu for dropdown buttons. The program entry installs them for its whole run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raster/geometry.h"
#include "skin/simple_timer_window.h"

namespace dorv::skin::win32 {

// A hidden message-only window whose WM_TIMER messages go to Client; nullptr handle when the
// platform refuses the window.
std::unique_ptr<ISimpleTimerWindow> CreateTimerMessageWindow(ISimpleTimerWindowClient& Client);
// The HWND of a window made by CreateTimerMessageWindow.
void* TimerWindowHandle(const ISimpleTimerWindow& Window);

// Tracks a platform popup menu of the captions at a screen point; the chosen index or -1.
std::int32_t TrackPopupMenu(const std::vector<std::wstring>& Captions, raster::TPoint ScreenPoint);

// Installs both for the life of the scope, and puts the portable ones back afterwards.
class TSkinPlatformScope {
 public:
  TSkinPlatformScope();
  ~TSkinPlatformScope();
  TSkinPlatformScope(const TSkinPlatformScope&) = delete;
  TSkinPlatformScope& operator=(const TSkinPlatformScope&) = delete;
};

}  // namespace dorv::skin::win32
