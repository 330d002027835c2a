// The platform's popup menu for dropdown buttons, and the scope that installs the Win32 parts of
// the skin toolkit.

#include <windows.h>

#include "skin/popup_menu.h"
#include "skin/win32/skin_platform_win32.h"

namespace dorv::skin::win32 {

std::int32_t TrackPopupMenu(const std::vector<std::wstring>& Captions, raster::TPoint ScreenPoint) {
  const HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return -1;
  for (std::size_t i = 0; i < Captions.size(); ++i)
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(i + 1), Captions[i].c_str());
  // The menu needs a window of this thread to belong to; the active one closes it on a click
  // elsewhere. With none active a hidden window stands in.
  HWND owner = GetActiveWindow();
  HWND standIn = nullptr;
  if (owner == nullptr) {
    standIn = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    owner = standIn;
  }
  const BOOL chosen = ::TrackPopupMenu(
      menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTBUTTON,
      ScreenPoint.X, ScreenPoint.Y, 0, owner, nullptr);
  DestroyMenu(menu);
  if (standIn != nullptr) DestroyWindow(standIn);
  return static_cast<std::int32_t>(chosen) - 1;
}

TSkinPlatformScope::TSkinPlatformScope() {
  SetSimpleTimerWindowFactory(CreateTimerMessageWindow);
  SetPopupMenuPresenter([](const TPopupMenu& Menu, raster::TPoint ScreenPoint) {
    std::vector<std::wstring> captions;
    captions.reserve(Menu.Items.size());
    for (const TMenuItem& item : Menu.Items) captions.push_back(item.Caption);
    return TrackPopupMenu(captions, ScreenPoint);
  });
}

TSkinPlatformScope::~TSkinPlatformScope() {
  SetPopupMenuPresenter({});
  SetSimpleTimerWindowFactory({});
}

}  // namespace dorv::skin::win32
