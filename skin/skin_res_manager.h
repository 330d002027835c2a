#pragma once
// The process-wide store of skin pictures: the built-in list and pictures loaded from files on
// demand, looked up by name. Every lookup of one name gives the same object, which the store owns.

#include <cstdint>
#include <memory>

#include "skin/skin_image.h"
#include "skin/skin_image_list.h"

namespace dorv::skin {

class TMlSkinResManager {
 public:
  // BuiltIn is not owned; nullptr stands for an empty built-in list.
  explicit TMlSkinResManager(TMlSkinImageList* BuiltIn);
  TMlSkinResManager(const TMlSkinResManager&) = delete;
  TMlSkinResManager& operator=(const TMlSkinResManager&) = delete;

  // nullptr for a blank name or a name the store does not know. A file of exactly that name is
  // taken first (relative names from the current folder), then the built-in picture. Errors of
  // loading the file (raster::EBitmapError) reach the caller.
  TMlSkinImage* GetImageByName(const TMlResID& ResID);
  // First built-in item whose trimmed, ASCII upper-cased name equals the argument's; -1 if none.
  std::int32_t IndexOfRes(const TMlResID& ResID) const;
  // The same over the pictures loaded from files.
  std::int32_t IndexOfFileName_RunTime(const std::wstring& FileName) const;
  // The cached picture of the file, loaded on the first request and kept under the name as first
  // requested: ".png" files by LoadPngFile (dmBlend when they have transparency, else dmOpaque),
  // others by the bitmap's own loader (default draw mode).
  TMlSkinImage* GetImageByFileName(const std::wstring& FileName);

  TMlSkinImageList* ImageList() const { return FImageList; }
  void SetImageList(TMlSkinImageList* Value) { FImageList = Value; }
  TMlSkinImageList& RunTimeImageList() { return *FRunTimeImageList; }
  bool Designing() const { return FDesigning; }

 private:
  TMlSkinImageList* FImageList;
  std::unique_ptr<TMlSkinImageList> FRunTimeImageList;
  bool FDesigning = false;
};

// The one store, made on the first call over the built-in pictures loaded so far.
TMlSkinResManager& SkinResManager();

}  // namespace dorv::skin
