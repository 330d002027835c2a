#pragma once
// A top-level window of the platform as the framework sees it: one per form. It shows the form's
// composed picture (present) and hands input back as framework events. Nothing above the backend
// knows a handle.

#include <cstdint>
#include <memory>
#include <string>

#include "raster/bitmap32.h"
#include "raster/geometry.h"
#include "ui/cursor.h"
#include "ui/input.h"

namespace dorv::ui {

// The form's side of its native window.
class INativeWindowClient {
 public:
  virtual ~INativeWindowClient() = default;
  virtual void HandleInput(const TInputEvent& Event) = 0;
  // The form's picture, brought up to date; the backend copies the part it repaints.
  virtual const raster::TBitmap32& ComposedPicture() = 0;
  // The user (or the platform) asks the window to close.
  virtual void CloseRequested() = 0;
};

// System commands a borderless window hands to the platform.
constexpr std::uint32_t kScMinimize = 0xF020;
constexpr std::uint32_t kScRestore = 0xF120;
constexpr std::uint32_t kScClose = 0xF060;
// The platform's move loop driven by the mouse (SC_MOVE with the caption hit-test code).
constexpr std::uint32_t kScDragMove = 0xF012;

class INativeWindow {
 public:
  virtual ~INativeWindow() = default;
  // Screen position and client size.
  virtual void SetBounds(const raster::TRect& ScreenRect) = 0;
  virtual raster::TRect Bounds() const = 0;
  // The desktop's work area, for centring.
  virtual raster::TRect WorkArea() const = 0;
  virtual void SetTitle(const std::wstring& Title) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Minimized() const = 0;
  // Asks for Area (client coordinates) to be presented again soon, from ComposedPicture.
  virtual void Invalidate(const raster::TRect& Area) = 0;
  virtual void SetCapture(bool Captured) = 0;
  virtual void SetCursor(TCursor Cursor) = 0;
  // Handed to the platform: minimise, restore, close, the move loop from the current press.
  virtual void SystemCommand(std::uint32_t Command) = 0;
};

}  // namespace dorv::ui
