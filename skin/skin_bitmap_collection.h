#pragma once
// The image store's lists: items of a picture and its name, in an ordered collection.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skin/skin_image.h"

namespace dorv::skin {

class TMlSkinBitmapCollection;
class TMlSkinImageList;

class TMlSkinBitmapItem {
 public:
  explicit TMlSkinBitmapItem(TMlSkinBitmapCollection* Collection = nullptr)
      : FCollection(Collection) {}
  TMlSkinBitmapItem(const TMlSkinBitmapItem&) = delete;
  TMlSkinBitmapItem& operator=(const TMlSkinBitmapItem&) = delete;

  const TMlResID& ResID() const { return FResID; }
  void SetResID(const TMlResID& Value) { FResID = Value; }
  // The lookups hand this out; callers neither free nor change it.
  TMlSkinImage& Bitmap() { return FBitmap; }
  const TMlSkinImage& Bitmap() const { return FBitmap; }
  // Copies Value's size, pixels and properties.
  void SetBitmap(const raster::TCustomBitmap32& Value) { FBitmap.Assign(&Value); }
  const std::wstring& Description() const { return FDescription; }
  void SetDescription(const std::wstring& Value) { FDescription = Value; }

  // Position in the collection; -1 outside one.
  std::int32_t Index() const;
  // Copies name, picture and description.
  void Assign(const TMlSkinBitmapItem& Source);

 private:
  TMlSkinBitmapCollection* FCollection;
  TMlSkinImage FBitmap;
  TMlResID FResID;
  std::wstring FDescription;
};

class TMlSkinBitmapCollection {
 public:
  explicit TMlSkinBitmapCollection(TMlSkinImageList* Owner = nullptr) : FOwner(Owner) {}
  TMlSkinBitmapCollection(const TMlSkinBitmapCollection&) = delete;
  TMlSkinBitmapCollection& operator=(const TMlSkinBitmapCollection&) = delete;

  TMlSkinImageList* Owner() const { return FOwner; }
  std::int32_t Count() const { return static_cast<std::int32_t>(FItems.size()); }
  // Appends a new empty item.
  TMlSkinBitmapItem& Add();
  // nullptr outside 0..Count - 1.
  TMlSkinBitmapItem* Items(std::int32_t Index);
  const TMlSkinBitmapItem* Items(std::int32_t Index) const;
  // Copies Value into item Index; nothing outside the range.
  void SetItems(std::int32_t Index, const TMlSkinBitmapItem& Value);
  // The same items as Source, copied.
  void Assign(const TMlSkinBitmapCollection& Source);
  void Clear() { FItems.clear(); }

  std::int32_t IndexOf(const TMlSkinBitmapItem& Item) const;

 private:
  TMlSkinImageList* FOwner;
  std::vector<std::unique_ptr<TMlSkinBitmapItem>> FItems;
};

}  // namespace dorv::skin
