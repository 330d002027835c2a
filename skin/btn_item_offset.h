#pragma once
// An offset owned by a button: a change repaints the owner.

#include "skin/offset.h"
#include "ui/control.h"

namespace dorv::skin {

class TMlBtnItemOffset final : public TMlOffset {
 public:
  explicit TMlBtnItemOffset(ui::TControl& Owner) : FOwner(Owner) {}

  // Copies X and Y: the owner keeps its own object.
  void Assign(const TMlOffset& Source) {
    SetX(Source.X());
    SetY(Source.Y());
  }

 protected:
  void Changed() override {
    TMlOffset::Changed();
    FOwner.Invalidate();
  }

 private:
  ui::TControl& FOwner;
};

}  // namespace dorv::skin
