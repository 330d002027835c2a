#pragma once
// Prepares the process for skinned popup menus from start-up to exit: the system's menu
// selection fade is off while the program runs, and popup-menu windows created on the main
// thread are taken over so that they paint their frame and background only after a skin menu has
// drawn them. The program has no skin menu, so taken-over menus show neither.

namespace dorv::skin {

// Set by a skin menu once it has drawn a menu item, cleared when it measures items before a menu
// opens. Main thread only.
extern bool MenuSkinDrawn;

// Saves the fade setting, switches it off and hooks the calling (main) thread's window messages.
void StartPopupMenuHook();
// Puts the saved fade setting back and removes the hook.
void EndPopupMenuHook();

// The hook for the life of one scope: the program entry holds one around everything else.
class TPopupMenuHookScope {
 public:
  TPopupMenuHookScope() { StartPopupMenuHook(); }
  ~TPopupMenuHookScope() { EndPopupMenuHook(); }
  TPopupMenuHookScope(const TPopupMenuHookScope&) = delete;
  TPopupMenuHookScope& operator=(const TPopupMenuHookScope&) = delete;
};

}  // namespace dorv::skin
