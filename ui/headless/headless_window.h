#pragma once
// An off-screen native window: it presents the form's picture into a screen bitmap at the next
// idle run, records what the platform would have been asked (capture, cursor, system commands),
// and takes injected input as a user's session would produce it.

#include <cstdint>
#include <string>
#include <vector>

#include "raster/bitmap32.h"
#include "ui/dirty_region.h"
#include "ui/headless/headless_scheduler.h"
#include "ui/native_window.h"

namespace dorv::ui {

class THeadlessWindow final : public INativeWindow {
 public:
  THeadlessWindow(INativeWindowClient& Client, THeadlessScheduler& Scheduler,
                  const raster::TRect& WorkArea);
  ~THeadlessWindow() override;
  THeadlessWindow(const THeadlessWindow&) = delete;
  THeadlessWindow& operator=(const THeadlessWindow&) = delete;

  void SetBounds(const raster::TRect& ScreenRect) override { FBounds = ScreenRect; }
  raster::TRect Bounds() const override { return FBounds; }
  raster::TRect WorkArea() const override { return FWorkArea; }
  void SetTitle(const std::wstring& Title) override { FTitle = Title; }
  void Show() override;
  void Hide() override { FVisible = false; }
  bool Minimized() const override { return FMinimized; }
  void Invalidate(const raster::TRect& Area) override;
  void SetCapture(bool Captured) override { FCaptured = Captured; }
  void SetCursor(TCursor Cursor) override { FCursor = Cursor; }
  void SystemCommand(std::uint32_t Command) override;

  // What the platform shows: the pixels presented so far (empty until the first paint).
  const raster::TBitmap32& Screen() const { return FScreen; }
  std::int32_t Paints() const { return FPaints; }
  bool IsVisible() const { return FVisible; }
  const std::wstring& Title() const { return FTitle; }
  bool Captured() const { return FCaptured; }
  TCursor CurrentCursor() const { return FCursor; }
  const std::vector<std::uint32_t>& SystemCommands() const { return FCommands; }

  // Injected input, in client coordinates; the test runs the loop afterwards.
  void Inject(const TInputEvent& Event) { FClient.HandleInput(Event); }
  void MoveTo(std::int32_t X, std::int32_t Y, TShiftState Shift = 0);
  void Press(std::int32_t X, std::int32_t Y, TMouseButton Button = TMouseButton::mbLeft,
             TShiftState Shift = 0, bool DoubleClick = false);
  void Release(std::int32_t X, std::int32_t Y, TMouseButton Button = TMouseButton::mbLeft,
               TShiftState Shift = 0);
  // Move, press and release at one point.
  void Click(std::int32_t X, std::int32_t Y, TMouseButton Button = TMouseButton::mbLeft);
  void Leave();
  void KeyDown(std::uint16_t Key, TShiftState Shift = 0);
  void KeyUp(std::uint16_t Key, TShiftState Shift = 0);
  void Char(wchar_t Char, TShiftState Shift = 0);
  // Key down, the character it types (if any), key up.
  void Key(std::uint16_t Key, TShiftState Shift = 0, wchar_t Typed = 0);

 private:
  void Present();

  INativeWindowClient& FClient;
  THeadlessScheduler& FScheduler;
  raster::TRect FWorkArea;
  raster::TRect FBounds;
  std::wstring FTitle;
  bool FVisible = false;
  bool FMinimized = false;
  bool FCaptured = false;
  TCursor FCursor = TCursor::crArrow;
  std::vector<std::uint32_t> FCommands;
  TDirtyRegion FPending;
  raster::TBitmap32 FScreen;
  std::int32_t FPaints = 0;
};

}  // namespace dorv::ui
