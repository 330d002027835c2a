#pragma once
// The controls of the window's layout: one factory per element kind makes a control from its row
// of the layout table, and the few kind-specific properties the window uses are reached here, so
// the window itself only deals with the framework's controls.

#include <cstdint>
#include <memory>

#include "raster/bitmap32.h"
#include "ui/control.h"
#include "window/form_layout.h"

namespace dorv::window {

// The window's own pictures, which the layout names kBackgroundPicture and kLogoPicture.
struct TFormPictures {
  const raster::TBitmap32* Background = nullptr;
  const raster::TBitmap32* Logo = nullptr;
};

// A control for Desc with its place, text, font, pictures, cursor and visibility; not yet on a
// parent (tab orders are set by the caller once the siblings exist).
std::unique_ptr<ui::TControl> MakeElement(const TElementDesc& Desc, const TFormPictures& Pictures);

bool IsChecked(const ui::TControl& CheckBox);
void SetChecked(ui::TControl& CheckBox, bool Value);
std::int32_t ProgressMaximum(const ui::TControl& Bar);
void SetProgressMaximum(ui::TControl& Bar, std::int32_t Value);
std::int32_t ProgressValue(const ui::TControl& Bar);
void SetProgressValue(ui::TControl& Bar, std::int32_t Value);

// The preferred family: labels take it at kPreferredLabelPoints, buttons for their normal and hot
// fonts at their own sizes; other kinds keep their fonts.
void UsePreferredFamily(ui::TControl& Control, TElementKind Kind);

}  // namespace dorv::window
