/*
 * Holds a picture strip looked up by name and the frame indices of a control's states, and calls a
 * handler after most changes unless locked. Frames are cut either across the strip or, in
 * multi-line mode, down it. Each frame is the strip's width or height divided by Count.
 */
#include "skin/png_pictures.h"

#include "skin/frame_cut.h"
#include "skin/skin_res_manager.h"

namespace dorv::skin {

void TPngPictures::SetActive(bool Value) {
  FActive = Value;
  DoPicturesChanged();
}

void TPngPictures::SetImage(const TMlResID& Value) {
  if (FImage == Value) return;
  FImage = Value;
  FSourceImage = SkinResManager().GetImageByName(Value);
  DoPicturesChanged();
}

void TPngPictures::SetNormal(std::int32_t Value) {
  FNormal = Value;
  DoPicturesChanged();
}

void TPngPictures::SetHot(std::int32_t Value) {
  FHot = Value;
  DoPicturesChanged();
}

void TPngPictures::SetDisable(std::int32_t Value) {
  FDisable = Value;
  DoPicturesChanged();
}

void TPngPictures::SetCount(std::int32_t Value) {
  FCount = Value;
  DoPicturesChanged();
}

raster::TPoint TPngPictures::SourceSize() const {
  if (FSourceImage == nullptr) return {};
  return {FSourceImage->Width(), FSourceImage->Height()};
}

void TPngPictures::SetPicturesChanged(TNotifyEvent Value) {
  FPicturesChanged = std::move(Value);
  DoPicturesChanged();
}

// Each setter runs in turn, so on an unlocked target the base DoPicturesChanged can run up to six
// times; Lock around Assign suppresses them all.
void TPngPictures::Assign(const TPngPictures& Source) {
  SetActive(Source.FActive);
  SetImage(Source.FImage);
  SetCount(Source.FCount);
  SetNormal(Source.FNormal);
  SetHot(Source.FHot);
  SetPressed(Source.FPressed);
  SetDisable(Source.FDisable);
  SetMultiLineMode(Source.FMultiLineMode);
}

std::unique_ptr<TMlSkinImage> TPngPictures::ExtractFrame(std::int32_t Index) const {
  // Index >= Count also stops a Count of 0 or less before any division.
  if (Index < 0 || FSourceImage == nullptr || Index >= FCount) return nullptr;
  const std::int32_t width = FSourceImage->Width();
  const std::int32_t height = FSourceImage->Height();
  // Example: a 90 x 20 strip with Count 3 gives frames 30 wide, so frame 1 spans x 30..60; in
  // multi-line mode a 20 x 90 strip puts frame 1 at y 30..60.
  if (FMultiLineMode) {
    const std::int32_t frameHeight = height / FCount;
    return CutRegion(*FSourceImage,
                     {0, frameHeight * Index, width, frameHeight * Index + frameHeight});
  }
  const std::int32_t frameWidth = width / FCount;
  return CutRegion(*FSourceImage, {frameWidth * Index, 0, frameWidth * Index + frameWidth, height});
}

std::int32_t TPngPictures::GetSingleWidth() const {
  if (FSourceImage == nullptr || FSourceImage->Empty()) return 0;
  if (FMultiLineMode) return FSourceImage->Width();
  // A Count below 1 would divide by zero or give a negative width, so it gives 0.
  return FCount >= 1 ? FSourceImage->Width() / FCount : 0;
}

std::int32_t TPngPictures::GetSingleHeight() const {
  if (FSourceImage == nullptr || FSourceImage->Empty()) return 0;
  if (!FMultiLineMode) return FSourceImage->Height();
  return FCount >= 1 ? FSourceImage->Height() / FCount : 0;
}

void TPngPictures::DoPicturesChanged() {
  // An empty handler is skipped, and changes made while locked are not replayed by UnLock.
  if (!FLocked && FPicturesChanged) FPicturesChanged();
}

}  // namespace dorv::skin
