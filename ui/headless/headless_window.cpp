/*
 * Off-screen window that collects invalid rectangles in FPending and has the scheduler run Present
 * at the next idle run, keyed by the window so repeated requests collapse into one. Present pulls
 * the form's composed picture and copies the pending rectangles into FScreen, counting paints. The
 * input helpers build TInputEvent values and hand them straight to the client, so they run
 * synchronously on the calling thread.
 */
#include "ui/headless/headless_window.h"

namespace dorv::ui {

using raster::TRect;

THeadlessWindow::THeadlessWindow(INativeWindowClient& Client, THeadlessScheduler& Scheduler,
                                 const TRect& WorkArea)
    : FClient(Client), FScheduler(Scheduler), FWorkArea(WorkArea) {}

THeadlessWindow::~THeadlessWindow() {
  // Drops a pending Present, whose lambda holds this.
  FScheduler.Cancel(this);
}

void THeadlessWindow::Show() {
  FVisible = true;
  // Paints left pending while hidden are scheduled again on showing.
  if (!FPending.Empty()) FScheduler.Defer(this, [this] { Present(); });
}

void THeadlessWindow::Invalidate(const TRect& Area) {
  FPending.Add(Area);
  FScheduler.Defer(this, [this] { Present(); });
}

// Like the platform's paint: only a shown, restored window is painted; the rest waits.
void THeadlessWindow::Present() {
  // Pending rectangles are kept while hidden or minimised, so Show or Restore can present them
  // later.
  if (!FVisible || FMinimized || FPending.Empty()) return;
  const raster::TBitmap32& picture = FClient.ComposedPicture();
  // The screen follows the picture's size; only the pending rectangles are drawn, each at the same
  // place it has in the picture.
  FScreen.SetSize(picture.Width(), picture.Height());
  for (const TRect& area : FPending.Rects())
    FScreen.Draw(area, area, static_cast<const raster::TCustomBitmap32*>(&picture));
  FPending.Clear();
  ++FPaints;
}

void THeadlessWindow::SystemCommand(std::uint32_t Command) {
  FCommands.push_back(Command);
  switch (Command) {
    case kScMinimize:
      FMinimized = true;
      return;
    case kScRestore:
      FMinimized = false;
      // Restoring repaints the whole client area, sized from FBounds.
      FPending.Add({0, 0, FBounds.Width(), FBounds.Height()});
      FScheduler.Defer(this, [this] { Present(); });
      return;
    case kScClose:
      // Closing is handed to the client rather than hiding the window here.
      FClient.CloseRequested();
      return;
    default:
      return;
  }
}

void THeadlessWindow::MoveTo(std::int32_t X, std::int32_t Y, TShiftState Shift) {
  Inject({TInputKind::PointerMove, {X, Y}, TMouseButton::mbLeft, Shift, false, 0, 0});
}

void THeadlessWindow::Press(std::int32_t X, std::int32_t Y, TMouseButton Button, TShiftState Shift,
                            bool DoubleClick) {
  Inject({TInputKind::PointerDown, {X, Y}, Button, Shift, DoubleClick, 0, 0});
}

void THeadlessWindow::Release(std::int32_t X, std::int32_t Y, TMouseButton Button,
                              TShiftState Shift) {
  Inject({TInputKind::PointerUp, {X, Y}, Button, Shift, false, 0, 0});
}

void THeadlessWindow::Click(std::int32_t X, std::int32_t Y, TMouseButton Button) {
  // Moving first makes the pressed point the hot one before the press is routed.
  MoveTo(X, Y);
  Press(X, Y, Button);
  Release(X, Y, Button);
}

void THeadlessWindow::Leave() {
  Inject({TInputKind::PointerLeave, {}, TMouseButton::mbLeft, 0, false, 0, 0});
}

void THeadlessWindow::KeyDown(std::uint16_t Key, TShiftState Shift) {
  Inject({TInputKind::KeyDown, {}, TMouseButton::mbLeft, Shift, false, Key, 0});
}

void THeadlessWindow::KeyUp(std::uint16_t Key, TShiftState Shift) {
  Inject({TInputKind::KeyUp, {}, TMouseButton::mbLeft, Shift, false, Key, 0});
}

void THeadlessWindow::Char(wchar_t Char, TShiftState Shift) {
  Inject({TInputKind::Char, {}, TMouseButton::mbLeft, Shift, false, 0, Char});
}

void THeadlessWindow::Key(std::uint16_t Key, TShiftState Shift, wchar_t Typed) {
  KeyDown(Key, Shift);
  // A zero Typed means the key types nothing, so no Char event is sent.
  if (Typed != 0) Char(Typed, Shift);
  KeyUp(Key, Shift);
}

}  // namespace dorv::ui
