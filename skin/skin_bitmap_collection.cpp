/*
 * Keeps skin bitmap items by unique_ptr in a vector, so each item's address stays fixed while the
 * vector grows. IndexOf finds a position by comparing those addresses, and an item's Index asks
 * its own collection. Assign rebuilds the list through Add, so the copies point back to the target
 * collection.
 */
#include "skin/skin_bitmap_collection.h"

namespace dorv::skin {

std::int32_t TMlSkinBitmapItem::Index() const {
  return FCollection != nullptr ? FCollection->IndexOf(*this) : -1;
}

void TMlSkinBitmapItem::Assign(const TMlSkinBitmapItem& Source) {
  if (&Source == this) return;
  FResID = Source.FResID;
  FBitmap.Assign(&Source.FBitmap);
  FDescription = Source.FDescription;
}

TMlSkinBitmapItem& TMlSkinBitmapCollection::Add() {
  FItems.push_back(std::make_unique<TMlSkinBitmapItem>(this));
  return *FItems.back();
}

TMlSkinBitmapItem* TMlSkinBitmapCollection::Items(std::int32_t Index) {
  if (Index < 0 || Index >= Count()) return nullptr;
  return FItems[static_cast<std::size_t>(Index)].get();
}

const TMlSkinBitmapItem* TMlSkinBitmapCollection::Items(std::int32_t Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return FItems[static_cast<std::size_t>(Index)].get();
}

void TMlSkinBitmapCollection::SetItems(std::int32_t Index, const TMlSkinBitmapItem& Value) {
  if (TMlSkinBitmapItem* item = Items(Index)) item->Assign(Value);
}

void TMlSkinBitmapCollection::Assign(const TMlSkinBitmapCollection& Source) {
  if (&Source == this) return;
  // Clearing destroys the old items; the self check above keeps Source's items from going with
  // them.
  FItems.clear();
  for (const auto& item : Source.FItems) Add().Assign(*item);
}

std::int32_t TMlSkinBitmapCollection::IndexOf(const TMlSkinBitmapItem& Item) const {
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    if (FItems[i].get() == &Item) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace dorv::skin
