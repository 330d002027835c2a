#pragma once
// The two procedures the platform calls, for tests that drive them with crafted records.

#include <windows.h>

namespace dorv::skin {

LRESULT CALLBACK PopupMenuHookProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SkinMenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The installed hook, nullptr when none.
HHOOK PopupMenuHookHandle();

}  // namespace dorv::skin
