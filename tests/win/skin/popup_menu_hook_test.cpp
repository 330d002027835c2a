// The popup-menu hook under Wine: the fade setting for real, the hook installed on this thread
// for real, and the takeover driven with crafted records (Wine creates menu windows on the
// calling thread, so its own menus never reach the hook as sent from elsewhere).

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "skin/popup_menu_hook.h"
#include "skin/win32/popup_menu_procs.h"

namespace dorv::skin {
namespace {

constexpr UINT kGetSelectionFade = 0x1014;
constexpr UINT kSetSelectionFade = 0x1015;
constexpr DWORD kDropShadow = 0x20000;
constexpr LRESULT kMarker = 4242;

BOOL Fade() {
  BOOL value = 7;
  EXPECT_TRUE(SystemParametersInfoW(kGetSelectionFade, 0, &value, 0));
  return value;
}

void SetFade(BOOL value) {
  ASSERT_TRUE(SystemParametersInfoW(kSetSelectionFade, 0,
                                    reinterpret_cast<PVOID>(static_cast<INT_PTR>(value)), 0));
}

std::vector<UINT> SeenByInnerProc;

// Stands for the menu class's own procedure, so forwarding is visible.
LRESULT CALLBACK InnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SeenByInnerProc.push_back(message);
  if (message == WM_ERASEBKGND || message == WM_NCPAINT || message == WM_APP) return kMarker;
  return DefWindowProcW(window, message, wParam, lParam);
}

DWORD WINAPI SendCreate(void* window) {
  CREATESTRUCTW create{};
  SendMessageW(static_cast<HWND>(window), WM_CREATE, 0, reinterpret_cast<LPARAM>(&create));
  return 0;
}

WNDPROC ProcOf(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongW(window, GWL_WNDPROC));
}

class PopupMenuHook : public ::testing::Test {
 protected:
  void TearDown() override {
    for (HWND window : FWindows) DestroyWindow(window);
    MenuSkinDrawn = false;
    SeenByInnerProc.clear();
  }

  // A window of the system's popup-menu class whose procedure is InnerProc.
  HWND MenuWindow() {
    HWND window = CreateWindowExW(0, MAKEINTATOM(32768), L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(window, nullptr);
    SetWindowLongW(window, GWL_WNDPROC, static_cast<LONG>(reinterpret_cast<LONG_PTR>(&InnerProc)));
    FWindows.push_back(window);
    return window;
  }

  HWND ButtonWindow() {
    HWND window = CreateWindowExW(0, L"BUTTON", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(window, nullptr);
    FWindows.push_back(window);
    return window;
  }

  static LRESULT Hook(HWND window, UINT message, WPARAM sentByThisThread) {
    CWPSTRUCT record{};
    record.hwnd = window;
    record.message = message;
    return PopupMenuHookProc(HC_ACTION, sentByThisThread, reinterpret_cast<LPARAM>(&record));
  }

  std::vector<HWND> FWindows;
};

TEST_F(PopupMenuHook, FadeIsOffWhileHookedAndRestoredAfterwards) {
  for (const BOOL before : {TRUE, FALSE}) {
    SCOPED_TRACE(before);
    SetFade(before);
    StartPopupMenuHook();
    EXPECT_EQ(Fade(), FALSE);
    EXPECT_NE(PopupMenuHookHandle(), nullptr);
    EndPopupMenuHook();
    EXPECT_EQ(Fade(), before);
    EXPECT_EQ(PopupMenuHookHandle(), nullptr);
  }
}

TEST_F(PopupMenuHook, RealHookSeesMenuCreationSentFromAnotherThread) {
  const TPopupMenuHookScope hook;
  HWND menu = MenuWindow();
  SetClassLongW(menu, GCL_STYLE, static_cast<LONG>(GetClassLongW(menu, GCL_STYLE) | kDropShadow));

  // A message sent from another thread reaches the hook with wParam 0, as a system-made menu
  // does on Windows.
  HANDLE sender = CreateThread(nullptr, 0, &SendCreate, menu, 0, nullptr);
  ASSERT_NE(sender, nullptr);
  MSG msg;
  DWORD result;
  while ((result = MsgWaitForMultipleObjects(1, &sender, FALSE, 5000, QS_ALLINPUT)) ==
         WAIT_OBJECT_0 + 1) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  CloseHandle(sender);
  EXPECT_EQ(result, WAIT_OBJECT_0);

  EXPECT_EQ(ProcOf(menu), &SkinMenuWindowProc);
  EXPECT_EQ(GetClassLongW(menu, GCL_STYLE) & kDropShadow, 0u);
  // The creation message itself went on to the menu's own procedure.
  EXPECT_EQ(SeenByInnerProc, std::vector<UINT>{WM_CREATE});
}

TEST_F(PopupMenuHook, TakesOverOnlyMenuCreationFromElsewhere) {
  struct TCase {
    bool Menu;
    UINT Message;
    WPARAM SentByThisThread;
    bool TakenOver;
  };
  const TCase cases[] = {
      {true, WM_CREATE, 0, true},      {true, WM_CREATE, 1, false},  {true, WM_NCCREATE, 0, false},
      {true, WM_SHOWWINDOW, 0, false}, {false, WM_CREATE, 0, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Menu << " " << c.Message << " " << c.SentByThisThread);
    HWND window = c.Menu ? MenuWindow() : ButtonWindow();
    const WNDPROC before = ProcOf(window);
    Hook(window, c.Message, c.SentByThisThread);
    EXPECT_EQ(ProcOf(window) == &SkinMenuWindowProc, c.TakenOver);
    if (!c.TakenOver) {
      EXPECT_EQ(ProcOf(window), before);
    }
  }
}

TEST_F(PopupMenuHook, ShadowGoesFromTheWholeMenuClass) {
  HWND first = MenuWindow();
  SetClassLongW(first, GCL_STYLE, static_cast<LONG>(GetClassLongW(first, GCL_STYLE) | kDropShadow));
  HWND later = MenuWindow();
  Hook(first, WM_CREATE, 0);
  EXPECT_EQ(GetClassLongW(first, GCL_STYLE) & kDropShadow, 0u);
  // A later menu the hook never saw has no shadow either: the class changed.
  EXPECT_EQ(GetClassLongW(later, GCL_STYLE) & kDropShadow, 0u);
  EXPECT_EQ(ProcOf(later), &InnerProc);
}

TEST_F(PopupMenuHook, TakenOverMenuSkipsFrameAndBackgroundUntilASkinMenuDrew) {
  HWND menu = MenuWindow();
  Hook(menu, WM_CREATE, 0);
  ASSERT_EQ(ProcOf(menu), &SkinMenuWindowProc);
  // Taking over twice keeps the first saved procedure (no loop through ourselves).
  Hook(menu, WM_CREATE, 0);

  EXPECT_EQ(SendMessageW(menu, WM_ERASEBKGND, 0, 0), 1);
  EXPECT_EQ(SendMessageW(menu, WM_NCPAINT, 1, 0), 0);
  EXPECT_TRUE(SeenByInnerProc.empty());
  EXPECT_EQ(SendMessageW(menu, WM_APP, 0, 0), kMarker);
  EXPECT_EQ(SeenByInnerProc, std::vector<UINT>{WM_APP});

  MenuSkinDrawn = true;
  EXPECT_EQ(SendMessageW(menu, WM_ERASEBKGND, 0, 0), kMarker);
  EXPECT_EQ(SendMessageW(menu, WM_NCPAINT, 1, 0), kMarker);
  EXPECT_EQ(SeenByInnerProc, (std::vector<UINT>{WM_APP, WM_ERASEBKGND, WM_NCPAINT}));
}

}  // namespace
}  // namespace dorv::skin
