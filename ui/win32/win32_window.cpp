/*
 * Gives each form a borderless popup window and translates its messages. FormWndProc finds the
 * TWin32Window through the pointer passed as the creation parameter and stored in the window's
 * user data, and Message paints the client's composed picture and turns mouse, keyboard, focus,
 * capture and close messages into calls on the client. The object and the window live and die
 * together: the destructor detaches the pointer before destroying the window. Capture, mouse-leave
 * tracking and the cursor shape are kept in fields so the message handlers can tell which changes
 * the form asked for.
 */
#include "ui/win32/win32_window.h"

#include <windows.h>
#include <windowsx.h>

namespace dorv::ui {
namespace {

constexpr wchar_t kClassName[] = L"TDorvForm";

LRESULT CALLBACK FormWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The creation parameter is the TWin32Window passed by the constructor; messages sent before
  // WM_NCCREATE find no pointer.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // While CreateWindowExW runs, FHandle is not yet set, and after the destructor the pointer is
  // gone, so those messages get default handling.
  if (self == nullptr || self->Handle() != window)
    return DefWindowProcW(window, message, wParam, lParam);
  return self->Message(message, wParam, lParam);
}

ATOM RegisterFormClass() {
  // The function-local static registers the class once per process; a failed registration is
  // cached as 0 too.
  static const ATOM atom = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = FormWndProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass);
  }();
  return atom;
}

TShiftState ShiftFromKeys() {
  TShiftState shift = 0;
  // A negative value means the key is down, at the time of the message being handled.
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

TShiftState ShiftFromMouse(WPARAM keys) {
  TShiftState shift = ShiftFromKeys();
  if ((keys & MK_LBUTTON) != 0) shift |= ssLeft;
  if ((keys & MK_RBUTTON) != 0) shift |= ssRight;
  if ((keys & MK_MBUTTON) != 0) shift |= ssMiddle;
  return shift;
}

LPCWSTR CursorName(TCursor cursor) {
  switch (cursor) {
    case TCursor::crHandPoint:
      return IDC_HAND;
    case TCursor::crIBeam:
      return IDC_IBEAM;
    case TCursor::crDefault:
    case TCursor::crArrow:
      return IDC_ARROW;
  }
  // Reached only for values missing from the switch, which then show the arrow.
  return IDC_ARROW;
}

}  // namespace

TWin32Window::TWin32Window(INativeWindowClient& Client) : FClient(Client) {
  RegisterFormClass();
  // The window starts with zero size and hidden; SetBounds and Show size and show it.
  FHandle = CreateWindowExW(WS_EX_APPWINDOW, kClassName, L"",
                            WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, 0, 0, 0,
                            nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

TWin32Window::~TWin32Window() {
  if (FHandle != nullptr) {
    HWND window = static_cast<HWND>(FHandle);
    // The pointer and FHandle are cleared before DestroyWindow, so the messages it sends never
    // reach this half-destroyed object.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    FHandle = nullptr;
    DestroyWindow(window);
  }
}

void TWin32Window::SetBounds(const raster::TRect& ScreenRect) {
  if (FHandle == nullptr) return;
  SetWindowPos(static_cast<HWND>(FHandle), nullptr, ScreenRect.Left, ScreenRect.Top,
               ScreenRect.Width(), ScreenRect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

raster::TRect TWin32Window::Bounds() const {
  RECT rect{};
  if (FHandle != nullptr) GetWindowRect(static_cast<HWND>(FHandle), &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

raster::TRect TWin32Window::WorkArea() const {
  // The full screen is kept when the work area cannot be read.
  RECT rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

void TWin32Window::SetTitle(const std::wstring& Title) {
  if (FHandle != nullptr) SetWindowTextW(static_cast<HWND>(FHandle), Title.c_str());
}

void TWin32Window::Show() {
  if (FHandle == nullptr) return;
  ShowWindow(static_cast<HWND>(FHandle), SW_SHOWNORMAL);
  SetForegroundWindow(static_cast<HWND>(FHandle));
}

void TWin32Window::Hide() {
  if (FHandle != nullptr) ShowWindow(static_cast<HWND>(FHandle), SW_HIDE);
}

bool TWin32Window::Minimized() const {
  return FHandle != nullptr && IsIconic(static_cast<HWND>(FHandle)) != 0;
}

void TWin32Window::Invalidate(const raster::TRect& Area) {
  if (FHandle == nullptr) return;
  const RECT rect{Area.Left, Area.Top, Area.Right, Area.Bottom};
  // FALSE skips erasing; WM_ERASEBKGND would not erase anyway.
  InvalidateRect(static_cast<HWND>(FHandle), &rect, FALSE);
}

void TWin32Window::SetCapture(bool Captured) {
  if (FHandle == nullptr) return;
  // Recorded so WM_CAPTURECHANGED reports a loss only for a capture the form asked for.
  FCaptured = Captured;
  if (Captured) {
    ::SetCapture(static_cast<HWND>(FHandle));
  } else if (GetCapture() == FHandle) {
    ReleaseCapture();
  }
}

void TWin32Window::SetCursor(TCursor Cursor) {
  FCursor = Cursor;
  POINT point{};
  // Applied at once only under the pointer; elsewhere WM_SETCURSOR applies it when the pointer
  // arrives.
  if (FHandle != nullptr && GetCursorPos(&point) && WindowFromPoint(point) == FHandle)
    ApplyCursor();
}

void TWin32Window::ApplyCursor() const {
  ::SetCursor(LoadCursorW(nullptr, CursorName(FCursor)));
}

void TWin32Window::SystemCommand(std::uint32_t Command) {
  if (FHandle == nullptr) return;
  // The move loop follows the mouse only when nobody holds the capture.
  if (Command == kScDragMove) {
    FCaptured = false;
    ReleaseCapture();
  }
  // SendMessageW is synchronous, so the system's move loop runs inside this call.
  SendMessageW(static_cast<HWND>(FHandle), WM_SYSCOMMAND, Command, 0);
}

std::intptr_t TWin32Window::Message(unsigned Msg, std::uintptr_t WParam, std::intptr_t LParam) {
  HWND window = static_cast<HWND>(FHandle);
  TInputEvent event;
  // Read for every message but meaningful only for mouse ones; the coordinates are signed, so a
  // captured pointer left of the window gives negative X.
  const raster::TPoint point{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
  switch (Msg) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      const raster::TBitmap32& picture = FClient.ComposedPicture();
      const RECT& r = paint.rcPaint;
      // A picture on a DIB section copies from its device context; one in plain memory (no GDI
      // backend installed) from its pixels: its handle is no device context.
      const bool onGdi = picture.Handle() != nullptr &&
                         GetObjectType(static_cast<HGDIOBJ>(picture.Handle())) == OBJ_MEMDC;
      if (!picture.Empty() && onGdi) {
        // Copies only the invalid rectangle from the same place in the picture.
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top,
               static_cast<HDC>(picture.Handle()), r.left, r.top, SRCCOPY);
      } else if (!picture.Empty()) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = picture.Width();
        // A negative height describes top-down rows, matching the picture's layout.
        info.bmiHeader.biHeight = -picture.Height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        StretchDIBits(dc, 0, 0, picture.Width(), picture.Height(), 0, 0, picture.Width(),
                      picture.Height(), picture.Bits(), &info, DIB_RGB_COLORS, SRCCOPY);
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // Reports the background as erased; painting covers it, so nothing flickers.
      return 1;
    case WM_MOUSEMOVE:
      if (!FTracking) {
        // Tracking ends after each WM_MOUSELEAVE, so it is armed again on the next move.
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window, 0};
        FTracking = TrackMouseEvent(&track) != 0;
      }
      event.Kind = TInputKind::PointerMove;
      event.Point = point;
      event.Shift = ShiftFromMouse(WParam);
      FClient.HandleInput(event);
      return 0;
    case WM_MOUSELEAVE:
      FTracking = false;
      event.Kind = TInputKind::PointerLeave;
      FClient.HandleInput(event);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const bool up = Msg == WM_LBUTTONUP || Msg == WM_RBUTTONUP || Msg == WM_MBUTTONUP;
      event.Kind = up ? TInputKind::PointerUp : TInputKind::PointerDown;
      // Double clicks arrive because the class has CS_DBLCLKS.
      event.DoubleClick =
          Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDBLCLK || Msg == WM_MBUTTONDBLCLK;
      event.Button = (Msg == WM_RBUTTONDOWN || Msg == WM_RBUTTONUP || Msg == WM_RBUTTONDBLCLK)
                         ? TMouseButton::mbRight
                     : (Msg == WM_MBUTTONDOWN || Msg == WM_MBUTTONUP || Msg == WM_MBUTTONDBLCLK)
                         ? TMouseButton::mbMiddle
                         : TMouseButton::mbLeft;
      event.Point = point;
      event.Shift = ShiftFromMouse(WParam);
      FClient.HandleInput(event);
      return 0;
    }
    case WM_CAPTURECHANGED:
      // LParam is the window gaining capture; a loss is reported only when it is another window
      // and the form asked for capture.
      if (FCaptured && reinterpret_cast<HWND>(LParam) != window) {
        FCaptured = false;
        event.Kind = TInputKind::CaptureLost;
        FClient.HandleInput(event);
      }
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
      event.Kind =
          (Msg == WM_KEYDOWN || Msg == WM_SYSKEYDOWN) ? TInputKind::KeyDown : TInputKind::KeyUp;
      // The virtual-key code.
      event.Key = static_cast<std::uint16_t>(WParam);
      event.Shift = ShiftFromKeys();
      FClient.HandleInput(event);
      // Alt+F4 and the system menu's keys stay the platform's.
      if (Msg == WM_SYSKEYDOWN || Msg == WM_SYSKEYUP)
        return DefWindowProcW(window, Msg, WParam, LParam);
      return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
      // Alt+Space stays with the platform, which opens the system menu.
      if (Msg == WM_SYSCHAR && WParam == L' ') return DefWindowProcW(window, Msg, WParam, LParam);
      event.Kind = TInputKind::Char;
      event.Char = static_cast<wchar_t>(WParam);
      // WM_SYSCHAR comes with Alt held, so ssAlt is added even when GetKeyState shows no Alt.
      event.Shift = static_cast<TShiftState>(ShiftFromKeys() | (Msg == WM_SYSCHAR ? ssAlt : 0));
      FClient.HandleInput(event);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      event.Kind = Msg == WM_SETFOCUS ? TInputKind::FocusGained : TInputKind::FocusLost;
      FClient.HandleInput(event);
      return 0;
    case WM_SETCURSOR:
      // Only the client area gets the form's cursor; elsewhere the default procedure chooses.
      if (LOWORD(LParam) == HTCLIENT) {
        ApplyCursor();
        return TRUE;
      }
      break;
    case WM_CLOSE:
      // Not passed on, so the window is not destroyed here; the client decides.
      FClient.CloseRequested();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, Msg, WParam, LParam);
}

}  // namespace dorv::ui
