/*
 * Makes a Win32 window for each form and lists the installed font families by enumerating them on
 * the screen's device context.
 */
#include "ui/win32/win32_backend.h"

#include <windows.h>

#include <algorithm>

#include "ui/win32/win32_window.h"

namespace dorv::ui {
namespace {

// Called once per face and character set; with DEFAULT_CHARSET a family can come more than once,
// so duplicates are skipped. Returning 1 continues the enumeration.
int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) {
  auto& families = *reinterpret_cast<std::vector<std::wstring>*>(list);
  std::wstring name(font->lfFaceName);
  if (std::find(families.begin(), families.end(), name) == families.end())
    families.push_back(std::move(name));
  return 1;
}

}  // namespace

std::unique_ptr<INativeWindow> TWin32Backend::CreateNativeWindow(INativeWindowClient& Client) {
  return std::make_unique<TWin32Window>(Client);
}

std::vector<std::wstring> TWin32Backend::FontFamilies() {
  std::vector<std::wstring> families;
  HDC screen = GetDC(nullptr);
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(screen, &query, AddFamily, reinterpret_cast<LPARAM>(&families), 0);
  // The screen context is released once the enumeration has returned.
  ReleaseDC(nullptr, screen);
  return families;
}

}  // namespace dorv::ui
