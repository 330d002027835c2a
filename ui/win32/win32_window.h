#pragma once
// A form's native window on Windows: a borderless popup with a system menu and a minimise box,
// not resizable. It copies the form's picture to the screen on WM_PAINT and turns the mouse,
// keyboard, focus and capture messages into the framework's input events.

#include <cstdint>
#include <string>

#include "ui/native_window.h"

namespace dorv::ui {

class TWin32Window final : public INativeWindow {
 public:
  explicit TWin32Window(INativeWindowClient& Client);
  ~TWin32Window() override;
  TWin32Window(const TWin32Window&) = delete;
  TWin32Window& operator=(const TWin32Window&) = delete;

  void SetBounds(const raster::TRect& ScreenRect) override;
  raster::TRect Bounds() const override;
  raster::TRect WorkArea() const override;
  void SetTitle(const std::wstring& Title) override;
  void Show() override;
  void Hide() override;
  bool Minimized() const override;
  void Invalidate(const raster::TRect& Area) override;
  void SetCapture(bool Captured) override;
  void SetCursor(TCursor Cursor) override;
  void SystemCommand(std::uint32_t Command) override;

  // The window (HWND); nullptr when none could be made.
  void* Handle() const { return FHandle; }

  // The window procedure's work; public for the procedure only.
  std::intptr_t Message(unsigned Msg, std::uintptr_t WParam, std::intptr_t LParam);

 private:
  void ApplyCursor() const;

  INativeWindowClient& FClient;
  void* FHandle = nullptr;
  TCursor FCursor = TCursor::crArrow;
  bool FTracking = false;
  bool FCaptured = false;
};

}  // namespace dorv::ui
