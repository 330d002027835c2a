#pragma once
// The skin scroll box: a panel whose child controls scroll with up to two skin scroll bars bound
// to it (not owned). Without bars, as in the main window, nothing ever scrolls.

#include <cstdint>

#include "skin/skin_panel.h"
#include "skin/skin_scroll_bar.h"

namespace dorv::skin {

class TMlSkinScrollBox : public TMlSkinPanel {
 public:
  // A transparent container: no border sides and alpha 0, so nothing of the panel shows.
  TMlSkinScrollBox();
  // Unbinds the bars, which may outlive the box.
  ~TMlSkinScrollBox() override;

  bool CanFocused() const { return FCanFocused; }
  void SetCanFocused(bool Value) { FCanFocused = Value; }
  TMlSkinScrollBar* VScrollBar() const { return FVScrollBar; }
  TMlSkinScrollBar* HScrollBar() const { return FHScrollBar; }
  // Binds the bar (nullptr unbinds): it cannot take the focus, is enabled and hidden, scrolls the
  // content and shows again when its axis does not fit.
  void SetVScrollBar(TMlSkinScrollBar* Value);
  void SetHScrollBar(TMlSkinScrollBar* Value);

  // Moves the vertical bar (at most to Max - PageSize) and the content with it; only with a page.
  void VScroll(std::int32_t APosition);
  // The same horizontally, without the upper limit of its own (the bar keeps its range).
  void HScroll(std::int32_t APosition);
  // Recompute one axis, or both (horizontal first).
  void GetVRange();
  void GetHRange();
  void UpDateScrollRange();
  // One pixel higher and back: the ranges are recomputed as after any resize.
  void ReChange();
  // Scrolls a direct child that lies partly outside into view along each axis with a visible bar.
  void ScrollToControl(const ui::TControl& Control);

  std::int32_t VSizeOffset() const { return FVSizeOffset; }
  std::int32_t HSizeOffset() const { return FHSizeOffset; }

  void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
                 std::int32_t AHeight) override;
  void BoundsChanged() override;
  void VisibleChanged() override;
  void MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, std::int32_t X,
                 std::int32_t Y) override;

 private:
  struct TAxis {
    TMlSkinScrollBar*& Bar;
    std::int32_t& OldPos;
    std::int32_t& SizeOffset;
    bool Vertical;
  };
  TAxis Vert() { return {FVScrollBar, FOldVScrollBarPos, FVSizeOffset, true}; }
  TAxis Horz() { return {FHScrollBar, FOldHScrollBarPos, FHSizeOffset, false}; }
  void Bind(TAxis Axis, TMlSkinScrollBar* Value);
  void Unbind(TMlSkinScrollBar* Bar);
  void GetRange(TAxis Axis);
  // Every child moves by -D along the axis.
  void ScrollContent(bool Vertical, std::int64_t D);
  void BarChanged(TAxis Axis);

  bool FCanFocused = false;
  bool FInCheckScrollBars = false;
  TMlSkinScrollBar* FVScrollBar = nullptr;
  TMlSkinScrollBar* FHScrollBar = nullptr;
  std::int32_t FOldVScrollBarPos = 0;
  std::int32_t FOldHScrollBarPos = 0;
  std::int32_t FVSizeOffset = 0;
  std::int32_t FHSizeOffset = 0;
};

}  // namespace dorv::skin
