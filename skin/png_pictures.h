#pragma once
// A picture strip named in the image store, its frame count and the frame indices of a control's
// states (normal, hot, pressed, disabled), and the rule that cuts a frame out of it.

#include <cstdint>
#include <memory>

#include "raster/geometry.h"
#include "skin/notify_event.h"
#include "skin/skin_image.h"

namespace dorv::skin {

class TPngPictures {
 public:
  TPngPictures() = default;
  virtual ~TPngPictures() = default;
  TPngPictures(const TPngPictures&) = delete;
  TPngPictures& operator=(const TPngPictures&) = delete;

  // Active, Count, Normal, Hot and Disable store and notify every time; Pressed and
  // MultiLineMode store without notifying.
  bool Active() const { return FActive; }
  void SetActive(bool Value);
  bool MultiLineMode() const { return FMultiLineMode; }
  void SetMultiLineMode(bool Value) { FMultiLineMode = Value; }
  // A new name is looked up in the image store (nil when unknown) and notifies; the current name
  // does nothing. The picture found then stays in use.
  const TMlResID& Image() const { return FImage; }
  void SetImage(const TMlResID& Value);
  std::int32_t Normal() const { return FNormal; }
  void SetNormal(std::int32_t Value);
  std::int32_t Hot() const { return FHot; }
  void SetHot(std::int32_t Value);
  std::int32_t Disable() const { return FDisable; }
  void SetDisable(std::int32_t Value);
  std::int32_t Count() const { return FCount; }
  void SetCount(std::int32_t Value);
  std::int32_t Pressed() const { return FPressed; }
  void SetPressed(std::int32_t Value) { FPressed = Value; }
  // The source picture's width and height; 0 x 0 without one.
  raster::TPoint SourceSize() const;
  const TMlSkinImage* SourceImage() const { return FSourceImage; }

  // The new handler runs once at once.
  const TNotifyEvent& PicturesChanged() const { return FPicturesChanged; }
  void SetPicturesChanged(TNotifyEvent Value);

  // Through the setters: Active, Image, Count, Normal, Hot, Pressed, Disable, MultiLineMode.
  void Assign(const TPngPictures& Source);

  // Frame Index of the strip, owned by the caller; nullptr without a source picture or for an
  // index outside 0..Count - 1. The frame keeps the strip's properties; a remainder of the
  // division by Count belongs to no frame.
  std::unique_ptr<TMlSkinImage> ExtractFrame(std::int32_t Index) const;
  std::unique_ptr<TMlSkinImage> GetNormalImage() const { return ExtractFrame(FNormal); }
  std::unique_ptr<TMlSkinImage> GetHotImage() const { return ExtractFrame(FHot); }
  std::unique_ptr<TMlSkinImage> GetPressedImage() const { return ExtractFrame(FPressed); }
  std::unique_ptr<TMlSkinImage> GetDisableImage() const { return ExtractFrame(FDisable); }

  // A frame's size; 0 without a (non-empty) source picture, and 0 across the strip when Count is
  // below 1, since then the strip has no frames.
  std::int32_t GetSingleWidth() const;
  std::int32_t GetSingleHeight() const;

  // While locked nothing is notified.
  void Lock() { FLocked = true; }
  void UnLock() { FLocked = false; }

 protected:
  virtual void DoPicturesChanged();

 private:
  std::int32_t FHot = 1;
  TMlSkinImage* FSourceImage = nullptr;
  std::int32_t FPressed = 2;
  std::int32_t FNormal = 0;
  bool FActive = false;
  std::int32_t FCount = 3;
  TNotifyEvent FPicturesChanged;
  std::int32_t FDisable = 0;
  bool FMultiLineMode = false;
  TMlResID FImage;
  bool FLocked = false;
};

}  // namespace dorv::skin
