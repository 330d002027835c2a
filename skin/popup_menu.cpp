/*
 * Shows a popup menu through a process-wide presenter. When no presenter is set, it logs the
 * request and answers with the preset choice. Popup then runs the chosen item's click handler.
 */
#include "skin/popup_menu.h"

namespace dorv::skin {
namespace {

TPopupMenuPresenter& Presenter() {
  static TPopupMenuPresenter presenter;
  return presenter;
}

}  // namespace

std::vector<TPopupRequest>& RecordedPopupRequests() {
  static std::vector<TPopupRequest> requests;
  return requests;
}

std::int32_t& RecordedPopupChoice() {
  static std::int32_t choice = -1;
  return choice;
}

void SetPopupMenuPresenter(TPopupMenuPresenter Value) {
  Presenter() = std::move(Value);
}

void TPopupMenu::Popup(std::int32_t X, std::int32_t Y) {
  if (OnPopup) OnPopup(*this);
  std::int32_t chosen = -1;
  if (Presenter()) {
    chosen = Presenter()(*this, {X, Y});
  } else {
    RecordedPopupRequests().push_back({this, {X, Y}});
    chosen = RecordedPopupChoice();
  }
  // An index out of range, including the -1 of a dismissed menu, runs no handler.
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= Items.size()) return;
  // The item's handler may free the menu: it runs from a copy.
  const std::function<void()> handler = Items[static_cast<std::size_t>(chosen)].OnClick;
  if (handler) handler();
}

}  // namespace dorv::skin
