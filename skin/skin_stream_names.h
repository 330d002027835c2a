/*
 * Shared by the reader and the writer so that both spell each name alike. The dotted names address
 * the bitmap inside a collection item; the others name the item or the components themselves.
 */
#pragma once
// The class, object and property names of the built-in pictures' stream.

#include <optional>
#include <string_view>

#include "raster/draw_mode.h"

namespace dorv::skin {

inline constexpr std::string_view kModuleClass = "TMlSkinResDM";
// The reader does not check the module or list name against these; it only returns what the stream
// holds.
inline constexpr std::string_view kModuleName = "MlSkinResDM";
inline constexpr std::string_view kListClass = "TMlSkinImageList";
inline constexpr std::string_view kListName = "MlSkinImageListMain";
inline constexpr std::string_view kBitmapsProperty = "Bitmaps";
inline constexpr std::string_view kResIDProperty = "ResID";
inline constexpr std::string_view kDescriptionProperty = "Description";
inline constexpr std::string_view kDrawModeProperty = "Bitmap.DrawMode";
inline constexpr std::string_view kResamplerProperty = "Bitmap.ResamplerClassName";
inline constexpr std::string_view kDataProperty = "Bitmap.Data";

// "dmOpaque", "dmBlend", "dmCustom", "dmTransparent".
std::string_view DrawModeName(raster::TDrawMode Mode);
std::optional<raster::TDrawMode> DrawModeByName(std::string_view Name);

}  // namespace dorv::skin
