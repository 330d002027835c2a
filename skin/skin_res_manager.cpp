/*
 * Implements the picture store. A lookup first checks whether the name is an existing file on
 * disk; if so the picture comes from the run-time list, which loads it and keeps it on the first
 * request. Otherwise the picture comes from the built-in list. Both lists are searched by a linear
 * scan over ResKey-normalised names. The data module and the store have file-scope owners:
 * LoadBuiltInImages swaps the built-in list under an existing store, and SkinResManager makes the
 * store lazily over whatever list is loaded at that moment.
 */
#include "skin/skin_res_manager.h"

#include <filesystem>
#include <system_error>

#include "platform/text.h"
#include "raster/image_decoder.h"
#include "skin/png_file.h"
#include "skin/res_names.h"
#include "skin/skin_res_dm.h"

namespace dorv::skin {
namespace {

// A null list counts as empty. The scan compares keys in index order, so when names repeat, the
// lowest index wins.
std::int32_t IndexOfName(const TMlSkinImageList* List, const std::wstring& Name) {
  if (List == nullptr) return -1;
  const std::wstring key = ResKey(Name);
  const TMlSkinBitmapCollection& items = List->Bitmaps();
  for (std::int32_t i = 0; i < items.Count(); ++i) {
    if (ResKey(items.Items(i)->ResID()) == key) return i;
  }
  return -1;
}

// An existing file, not a folder.
bool FileExists(const std::wstring& FileName) {
  std::error_code error;
  const auto status = std::filesystem::status(raster::FileSystemPath(FileName), error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// Destroyed in reverse order: the store goes before the data module whose list it uses.
std::unique_ptr<TMlSkinResDM> gDataModule;
std::unique_ptr<TMlSkinResManager> gManager;

}  // namespace

TMlSkinResManager::TMlSkinResManager(TMlSkinImageList* BuiltIn)
    : FImageList(BuiltIn), FRunTimeImageList(std::make_unique<TMlSkinImageList>()) {}

TMlSkinImage* TMlSkinResManager::GetImageByName(const TMlResID& ResID) {
  if (TrimName(ResID).empty()) return nullptr;
  // The file test comes first, so a file in the current folder with a built-in picture's name
  // takes that picture's place.
  if (FileExists(ResID)) return GetImageByFileName(ResID);
  const std::int32_t index = IndexOfRes(ResID);
  // FImageList may be null; IndexOfName then returns -1, so GetBitmap is not reached.
  return index >= 0 ? FImageList->GetBitmap(index) : nullptr;
}

std::int32_t TMlSkinResManager::IndexOfRes(const TMlResID& ResID) const {
  return IndexOfName(FImageList, ResID);
}

std::int32_t TMlSkinResManager::IndexOfFileName_RunTime(const std::wstring& FileName) const {
  return IndexOfName(FRunTimeImageList.get(), FileName);
}

TMlSkinImage* TMlSkinResManager::GetImageByFileName(const std::wstring& FileName) {
  const std::int32_t cached = IndexOfFileName_RunTime(FileName);
  if (cached >= 0) return FRunTimeImageList->GetBitmap(cached);
  TMlSkinImage image;
  if (UpperAscii(FileExtension(FileName)) == L".PNG") {
    bool hasTransparency = false;
    LoadPngFile(image, FileName, hasTransparency);
    image.SetDrawMode(hasTransparency ? raster::TDrawMode::dmBlend : raster::TDrawMode::dmOpaque);
  } else {
    image.LoadFromFile(FileName);
  }
  // The item is added only after loading returned. A load that throws caches nothing, and the next
  // request tries the file again.
  TMlSkinBitmapItem& item = FRunTimeImageList->Bitmaps().Add();
  item.SetBitmap(image);
  item.SetResID(FileName);
  return &item.Bitmap();
}

void LoadBuiltInImages(std::span<const std::byte> Stream) {
  // Building the module first means a stream that fails to read leaves gDataModule and the store's
  // list as they were.
  auto module = std::make_unique<TMlSkinResDM>(Stream);
  // The store is repointed before the move below destroys the old module, so it never holds the
  // address of a freed list.
  if (gManager) gManager->SetImageList(&module->MlSkinImageListMain());
  gDataModule = std::move(module);
}

TMlSkinResDM* MlSkinResDM() {
  return gDataModule.get();
}

TMlSkinResManager& SkinResManager() {
  if (!gManager) {
    gManager = std::make_unique<TMlSkinResManager>(gDataModule ? &gDataModule->MlSkinImageListMain()
                                                               : nullptr);
  }
  return *gManager;
}

}  // namespace dorv::skin
