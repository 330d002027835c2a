#pragma once
// A popup menu component: its items and the platform's menu that shows them. On Win32 a real
// popup menu tracks the choice (skin/win32); without one the request is recorded and answered
// with a preset choice, so tests see where a menu would have opened.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "raster/geometry.h"

namespace dorv::skin {

class TPopupMenu;

struct TMenuItem {
  std::wstring Caption;
  std::function<void()> OnClick;
};

// Shows Menu's items with its top-left corner at a screen point until the user chooses or
// dismisses it; returns the chosen item's index, or -1.
using TPopupMenuPresenter =
    std::function<std::int32_t(const TPopupMenu& Menu, raster::TPoint ScreenPoint)>;

class TPopupMenu {
 public:
  TPopupMenu() = default;
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;

  std::vector<TMenuItem> Items;
  std::function<void(TPopupMenu& Sender)> OnPopup;

  // Returns when the menu has closed, after the chosen item's OnClick.
  void Popup(std::int32_t X, std::int32_t Y);

  // Expires when the menu is destroyed: the holders of a reference forget it.
  std::weak_ptr<TPopupMenu*> Alive() const { return FSelf; }

 private:
  std::shared_ptr<TPopupMenu*> FSelf = std::make_shared<TPopupMenu*>(this);
};

// What Popup uses; an empty presenter restores the recording one.
void SetPopupMenuPresenter(TPopupMenuPresenter Presenter);

// The recording presenter's log and answer.
struct TPopupRequest {
  const TPopupMenu* Menu = nullptr;
  raster::TPoint ScreenPoint;
};
std::vector<TPopupRequest>& RecordedPopupRequests();
// The index the recording presenter answers with (-1: dismissed).
std::int32_t& RecordedPopupChoice();

}  // namespace dorv::skin
