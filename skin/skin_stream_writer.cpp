// Writes the built-in pictures' stream; the build-time packer uses this without the bitmap.
#include "skin/component_stream.h"
#include "skin/skin_stream.h"
#include "skin/skin_stream_names.h"

namespace dorv::skin {

// Emits exactly the layout ReadSkinStream accepts. The module's Height and Width and the list's
// Left and Top are fixed values that the reader reads and discards.
std::vector<std::byte> WriteSkinStream(std::span<const TSkinStreamImage> Images) {
  TComponentWriter w;
  w.WriteSignature();
  w.WriteShortString(kModuleClass);
  w.WriteShortString(kModuleName);
  // Design-time properties without effect at run time.
  w.WriteShortString("OldCreateOrder");
  w.WriteBoolean(false);
  w.WriteShortString("Height");
  w.WriteInteger(265);
  w.WriteShortString("Width");
  w.WriteInteger(313);
  // Ends the data module's properties.
  w.WriteByte(0);

  w.WriteShortString(kListClass);
  w.WriteShortString(kListName);
  w.WriteShortString(kBitmapsProperty);
  w.WriteTag(TValueTag::vaCollection);
  for (const TSkinStreamImage& image : Images) {
    w.WriteByte(static_cast<std::uint8_t>(TValueTag::vaList));
    w.WriteShortString(kResIDProperty);
    w.WriteText(image.ResID);
    // Description and a dmOpaque draw mode are left out, so reading the stream back leaves the new
    // item with the values it starts with.
    if (!image.Description.empty()) {
      w.WriteShortString(kDescriptionProperty);
      w.WriteText(image.Description);
    }
    if (image.DrawMode != raster::TDrawMode::dmOpaque) {
      w.WriteShortString(kDrawModeProperty);
      w.WriteIdent(DrawModeName(image.DrawMode));
    }
    w.WriteShortString(kResamplerProperty);
    w.WriteTag(TValueTag::vaString);
    w.WriteShortString(image.ResamplerClassName);
    // A picture with no pixels has no Data property. Otherwise the record is 8 + 4 x count bytes;
    // for 2 x 3 that is 32.
    if (image.Width > 0 && image.Height > 0) {
      w.WriteShortString(kDataProperty);
      const std::size_t count =
          static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height);
      w.WriteTag(TValueTag::vaBinary);
      w.WriteUInt32(static_cast<std::uint32_t>(8 + 4 * count));
      w.WriteUInt32(static_cast<std::uint32_t>(image.Width));
      w.WriteUInt32(static_cast<std::uint32_t>(image.Height));
      for (std::size_t i = 0; i < count; ++i) w.WriteUInt32(image.Pixels[i]);
    }
    w.WriteByte(0);
  }
  // Ends the Bitmaps collection.
  w.WriteByte(0);
  w.WriteShortString("Left");
  w.WriteInteger(136);
  w.WriteShortString("Top");
  w.WriteInteger(88);
  // These three bytes end the list's properties, the list's children and the data module's
  // children.
  w.WriteByte(0);
  w.WriteByte(0);
  w.WriteByte(0);
  return w.Release();
}

}  // namespace dorv::skin
