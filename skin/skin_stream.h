#pragma once
// The stream of the built-in skin pictures: a data module "TMlSkinResDM" holding one image list
// "TMlSkinImageList" whose Bitmaps collection has one item per picture (ResID, draw mode,
// resampler class name and a pixel record of width, height and the pixels).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "raster/color32.h"
#include "raster/draw_mode.h"

namespace dorv::skin {

class TMlSkinImageList;

// One picture as the stream holds it.
struct TSkinStreamImage {
  std::wstring ResID;
  std::wstring Description;
  raster::TDrawMode DrawMode = raster::TDrawMode::dmOpaque;
  std::string ResamplerClassName = "TNearestResampler";
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // Width x Height pixels, top row first.
  std::span<const raster::TColor32> Pixels;
};

// The whole stream for the pictures, in their order.
std::vector<std::byte> WriteSkinStream(std::span<const TSkinStreamImage> Images);
// The pictures of an image list, pointing into its bitmaps.
std::vector<TSkinStreamImage> StreamImagesOf(const TMlSkinImageList& List);

// What the stream names besides the pictures.
struct TSkinStreamHeader {
  std::wstring ModuleName;
  std::wstring ListName;
};

// Reads a whole stream into List (items appended in stream order). Raises ESkinStreamError
// naming the offset of the first fault: anything but the layout above, a length or pixel record
// that reaches past the end, negative sizes, an unknown property or resampler, trailing bytes.
TSkinStreamHeader ReadSkinStream(std::span<const std::byte> Stream, TMlSkinImageList& List);

}  // namespace dorv::skin
