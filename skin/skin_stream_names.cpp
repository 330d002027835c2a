/*
 * Maps each draw mode to its stream identifier through one four-entry table, searched linearly in
 * both directions.
 */
#include "skin/skin_stream_names.h"

#include <array>
#include <utility>

namespace dorv::skin {
namespace {

using raster::TDrawMode;

constexpr std::array<std::pair<TDrawMode, std::string_view>, 4> kDrawModes = {{
    {TDrawMode::dmOpaque, "dmOpaque"},
    {TDrawMode::dmBlend, "dmBlend"},
    {TDrawMode::dmCustom, "dmCustom"},
    {TDrawMode::dmTransparent, "dmTransparent"},
}};

}  // namespace

std::string_view DrawModeName(TDrawMode Mode) {
  for (const auto& [mode, name] : kDrawModes) {
    if (mode == Mode) return name;
  }
  // A mode missing from the table yields an empty view.
  return {};
}

std::optional<TDrawMode> DrawModeByName(std::string_view Name) {
  for (const auto& [mode, name] : kDrawModes) {
    // Matching is exact and case-sensitive.
    if (name == Name) return mode;
  }
  return std::nullopt;
}

}  // namespace dorv::skin
