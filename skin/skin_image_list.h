#pragma once
// A named list of skin pictures: the built-in list of the data module and the run-time list of
// pictures loaded from files.

#include <cstdint>
#include <string>

#include "skin/skin_bitmap_collection.h"

namespace dorv::skin {

class TMlSkinImageList {
 public:
  TMlSkinImageList() = default;
  TMlSkinImageList(const TMlSkinImageList&) = delete;
  TMlSkinImageList& operator=(const TMlSkinImageList&) = delete;

  const std::wstring& Name() const { return FName; }
  void SetName(const std::wstring& Value) { FName = Value; }

  TMlSkinBitmapCollection& Bitmaps() { return FBitmap32Collection; }
  const TMlSkinBitmapCollection& Bitmaps() const { return FBitmap32Collection; }
  // Copies Value's items into the owned collection.
  void SetBitmaps(const TMlSkinBitmapCollection& Value) { FBitmap32Collection.Assign(Value); }

  // Item Index's picture; nullptr outside the list.
  TMlSkinImage* GetBitmap(std::int32_t Index);
  // Copies Value into item Index's picture; nothing outside the list.
  void SetBitmap(std::int32_t Index, const raster::TCustomBitmap32& Value);

 private:
  std::wstring FName;
  TMlSkinBitmapCollection FBitmap32Collection{this};
};

}  // namespace dorv::skin
