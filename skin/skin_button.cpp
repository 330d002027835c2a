/*
 * Draws the push button into a scratch face bitmap that starts as a copy of Target and is copied
 * back at the end. The button's state picks one frame of the picture strip, and that frame is
 * stretched over the face. The layers, the dropdown arrow and the caption are then drawn on top.
 */
#include "skin/skin_button.h"

#include "skin/image_operations.h"

namespace dorv::skin {

using raster::TRect;

TMlSkinButton::TMlSkinButton() {
  SetCaptionVisible(true);
  TPngPictures& pictures = Pictures();
  pictures.SetImage(L"MlSkinButton");
  pictures.SetCount(5);
  pictures.SetNormal(0);
  pictures.SetHot(1);
  pictures.SetPressed(2);
  pictures.SetDisable(3);
  pictures.SetActive(true);
  SetBounds(Left(), Top(), 75, 27);
}

void TMlSkinButton::DrawSkin(raster::TBitmap32& Target) {
  raster::TBitmap32 face;
  face.SetSize(Width(), Height());
  face.BeginUpdate();
  TRect captionRect = ClientRect();
  TPngPictures& pictures = Pictures();
  const bool hot = IsHot();
  std::unique_ptr<TMlSkinImage> frame;
  // Hot comes first: a disabled button under the pointer shows its hot frame.
  if (hot) {
    if (pictures.Active()) frame = pictures.GetHotImage();
  } else if (Enabled()) {
    if (IsPressed()) {
      if (pictures.Active()) frame = pictures.GetPressedImage();
      // The pressed caption moves by the clamped pressed offset; with an offset of 1, a 0,0,75,27
      // rect becomes 1,1,76,28.
      const std::int32_t shift = FarShift(PressedOffset());
      captionRect = raster::OffsetRect(captionRect, shift, shift);
    } else if (pictures.Active()) {
      frame = pictures.GetNormalImage();
    }
  } else if (pictures.Active()) {
    frame = pictures.GetDisableImage();
  }
  face.Draw(0, 0, &Target);
  DrawAutoStretch(frame.get(), face, false);
  frame.reset();
  if (LayerMode()) DrawLayers(face);
  DrawDropdownArrow(face);
  if (CaptionVisible()) {
    raster::TFont font = hot ? HotFont().Spec() : Font().Spec();
    if (!Enabled()) font.Color = kDisabledCaptionColor;
    face.SetFont(font);
    std::uint32_t flags =
        raster::kDtCenter | raster::kDtVCenter | raster::kDtSingleLine | raster::kDtWordBreak;
    TRect rect = captionRect;
    // The arrow area on the right is kept free of caption text.
    rect.Right -= DropdownMenuRect().Width();
    if (WordWrap()) {
      flags &= ~raster::kDtSingleLine;
      TRect measured = rect;
      face.Textout(measured, raster::kDtCalcRect, Caption());
      // Wrapped text is measured first and then centred; a 27-high rect with 15-high text gets Top
      // 6.
      rect.Top = (rect.Height() - measured.Height()) / 2;
    }
    face.Textout(rect, flags, Caption());
  }
  face.EndUpdate();
  Target.Draw(0, 0, &face);
}

}  // namespace dorv::skin
