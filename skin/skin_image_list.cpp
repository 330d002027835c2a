/*
 * Index-checked access to the list's pictures: both methods go through the collection's Items and
 * do nothing with a null item.
 */
#include "skin/skin_image_list.h"

namespace dorv::skin {

TMlSkinImage* TMlSkinImageList::GetBitmap(std::int32_t Index) {
  TMlSkinBitmapItem* item = FBitmap32Collection.Items(Index);
  return item != nullptr ? &item->Bitmap() : nullptr;
}

void TMlSkinImageList::SetBitmap(std::int32_t Index, const raster::TCustomBitmap32& Value) {
  if (TMlSkinBitmapItem* item = FBitmap32Collection.Items(Index)) item->SetBitmap(Value);
}

}  // namespace dorv::skin
