#pragma once
// The data module that carries the built-in skin pictures: one image list, read from the
// program's "TMLSKINRESDM" stream at start-up.

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "skin/skin_image_list.h"

namespace dorv::skin {

class TMlSkinResDM {
 public:
  // Reads the stream; raises ESkinStreamError naming the offset of the first fault.
  explicit TMlSkinResDM(std::span<const std::byte> Stream);
  TMlSkinResDM(const TMlSkinResDM&) = delete;
  TMlSkinResDM& operator=(const TMlSkinResDM&) = delete;

  const std::wstring& Name() const { return FName; }
  TMlSkinImageList& MlSkinImageListMain() { return FMlSkinImageListMain; }

 private:
  std::wstring FName;
  TMlSkinImageList FMlSkinImageListMain;
};

// Reads the program's built-in pictures and keeps them for the process (replacing earlier ones;
// the store's manager then uses the new list). Raises ESkinStreamError for a damaged or missing
// stream, keeping what was loaded before.
void LoadBuiltInImages(std::span<const std::byte> Stream);
// The data module of the built-in pictures; nullptr before LoadBuiltInImages.
TMlSkinResDM* MlSkinResDM();

}  // namespace dorv::skin
