/*
 * Installs a hook that skins the system's menus on this thread. While the hook is installed, each
 * system menu window created here from another thread loses its class's drop-shadow bit and gets
 * SkinMenuWindowProc as its procedure. StartPopupMenuHook saves the selection fade setting,
 * switches it off, and installs the hook once. EndPopupMenuHook puts the saved fade back and
 * removes the hook, so the two calls belong in pairs.
 */
#include "skin/popup_menu_hook.h"

#include "skin/win32/popup_menu_procs.h"

namespace dorv::skin {

// While false, SkinMenuWindowProc answers background erasing and frame painting itself. Once true,
// every message reaches the saved procedure.
bool MenuSkinDrawn = false;

namespace {

constexpr UINT kGetSelectionFade = 0x1014;
constexpr UINT kSetSelectionFade = 0x1015;
constexpr DWORD kDropShadow = 0x20000;

BOOL SavedFade = FALSE;
HHOOK Hook = nullptr;
// One value for every menu window: they all share the system menu class's procedure.
WNDPROC SavedMenuProc = nullptr;

WNDPROC WindowProcOf(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongW(window, GWL_WNDPROC));
}

}  // namespace

LRESULT CALLBACK SkinMenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!MenuSkinDrawn) {
    // Returning 1 reports the background as erased, so the system paints nothing under it.
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_NCPAINT) return 0;
  }
  return CallWindowProcW(SavedMenuProc, window, message, wParam, lParam);
}

LRESULT CALLBACK PopupMenuHookProc(int code, WPARAM wParam, LPARAM lParam) {
  const auto* record = reinterpret_cast<const CWPSTRUCT*>(lParam);
  wchar_t className[20] = {};
  const int length = GetClassNameW(record->hwnd, className, 20);
  // Only menus whose creation reaches this thread from elsewhere are taken over.
  if (wParam == 0 && length == 6 && lstrcmpiW(className, L"#32768") == 0 &&
      record->message == WM_CREATE) {
    const auto style = static_cast<DWORD>(GetClassLongW(record->hwnd, GCL_STYLE));
    SetClassLongW(record->hwnd, GCL_STYLE, static_cast<LONG>(style & ~kDropShadow));
    // Without this check a second creation would save SkinMenuWindowProc itself as the procedure
    // to forward to, and it would call itself.
    if (WindowProcOf(record->hwnd) != &SkinMenuWindowProc) {
      SavedMenuProc = reinterpret_cast<WNDPROC>(
          SetWindowLongW(record->hwnd, GWL_WNDPROC,
                         static_cast<LONG>(reinterpret_cast<LONG_PTR>(&SkinMenuWindowProc))));
    }
  }
  return CallNextHookEx(Hook, code, wParam, lParam);
}

HHOOK PopupMenuHookHandle() {
  return Hook;
}

void StartPopupMenuHook() {
  SystemParametersInfoW(kGetSelectionFade, 0, &SavedFade, SPIF_SENDCHANGE);
  SystemParametersInfoW(kSetSelectionFade, 0, reinterpret_cast<PVOID>(FALSE), SPIF_SENDCHANGE);
  if (Hook == nullptr) {
    Hook = SetWindowsHookExW(WH_CALLWNDPROC, &PopupMenuHookProc, GetModuleHandleW(nullptr),
                             GetCurrentThreadId());
  }
}

void EndPopupMenuHook() {
  SystemParametersInfoW(kSetSelectionFade, 0,
                        reinterpret_cast<PVOID>(static_cast<INT_PTR>(SavedFade)), SPIF_SENDCHANGE);
  if (Hook != nullptr) {
    UnhookWindowsHookEx(Hook);
    Hook = nullptr;
  }
}

}  // namespace dorv::skin
