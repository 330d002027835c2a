// Reads the built-in pictures' stream into an image list.
#include <bit>
#include <cstring>

#include "raster/memory_backend.h"
#include "skin/component_stream.h"
#include "skin/skin_image_list.h"
#include "skin/skin_stream.h"
#include "skin/skin_stream_names.h"

namespace dorv::skin {
namespace {

// The size fields and the pixels are copied byte for byte with memcpy, which reads them correctly
// only on a little-endian host.
static_assert(std::endian::native == std::endian::little,
              "pixel records are copied as they are stored");

// Equal only when both have the same length and each wide character equals its ASCII counterpart;
// case matters.
bool Is(const std::wstring& Name, std::string_view Expected) {
  return std::equal(Name.begin(), Name.end(), Expected.begin(), Expected.end(),
                    [](wchar_t a, char b) { return a == static_cast<wchar_t>(b); });
}

// Printable ASCII stays and anything else becomes '?', so error texts stay printable and a
// non-ASCII draw mode name cannot match any table name.
std::string Narrow(const std::wstring& Name) {
  std::string text;
  for (const wchar_t c : Name) text.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
  return text;
}

// Reads in stream order and appends each collection item to the list as soon as the item starts. A
// fault raises through Fail and leaves the items read so far in the list.
class TSkinStreamReader {
 public:
  TSkinStreamReader(std::span<const std::byte> Stream, TMlSkinImageList& List)
      : FReader(Stream), FList(List) {}

  TSkinStreamHeader Read() {
    TSkinStreamHeader header;
    FReader.ReadSignature();
    ExpectClass(kModuleClass);
    // The module and list names go into the header without being compared to kModuleName or
    // kListName.
    header.ModuleName = FReader.ReadShortString();
    ReadProperties([&](const std::wstring& name, std::size_t at) {
      const TValueTag tag = FReader.ReadTag();
      if (Is(name, "OldCreateOrder")) {
        FReader.ReadBoolean(tag);
      } else if (Is(name, "Height") || Is(name, "Width")) {
        FReader.ReadInteger(tag);
      } else {
        UnknownProperty(name, at);
      }
    });
    // A zero byte here would end the module's children at once, before any image list.
    if (FReader.SkipByte(0))
      FReader.Fail("the data module holds no image list", FReader.Position());
    ExpectClass(kListClass);
    header.ListName = FReader.ReadShortString();
    ReadProperties([&](const std::wstring& name, std::size_t at) {
      const TValueTag tag = FReader.ReadTag();
      if (Is(name, kBitmapsProperty)) {
        ReadBitmaps(tag);
      } else if (Is(name, "Left") || Is(name, "Top")) {
        FReader.ReadInteger(tag);
      } else {
        UnknownProperty(name, at);
      }
    });
    // Two zero bytes: the end of the image list's children, then the end of the data module's
    // children.
    ExpectEnd("the image list's children");
    ExpectEnd("the data module's children");
    if (!FReader.AtEnd()) FReader.Fail("data after the end of the stream", FReader.Position());
    return header;
  }

 private:
  void ExpectClass(std::string_view Class) {
    // The offset is taken before the read, so an error points at the start of the name.
    const std::size_t at = FReader.Position();
    const std::wstring name = FReader.ReadShortString();
    if (!Is(name, Class)) {
      FReader.Fail("class \"" + Narrow(name) + "\" where " + std::string(Class) + " belongs", at);
    }
  }

  void ExpectEnd(const char* What) {
    const std::size_t at = FReader.Position();
    if (FReader.ReadByte() != 0) FReader.Fail(std::string("no end of ") + What, at);
  }

  [[noreturn]] void UnknownProperty(const std::wstring& Name, std::size_t At) {
    FReader.Fail("unknown property \"" + Narrow(Name) + "\"", At);
  }

  // Each property until the empty name that ends the list.
  template <typename TRead>
  void ReadProperties(TRead ReadOne) {
    for (;;) {
      const std::size_t at = FReader.Position();
      const std::wstring name = FReader.ReadShortString();
      if (name.empty()) return;
      ReadOne(name, at);
    }
  }

  void ReadBitmaps(TValueTag Tag) {
    if (Tag != TValueTag::vaCollection) {
      // The tag was the last byte read, so Position() - 1 points at it.
      FReader.Fail("Bitmaps is not a collection", FReader.Position() - 1);
    }
    for (;;) {
      const std::size_t at = FReader.Position();
      const std::uint8_t marker = FReader.ReadByte();
      if (marker == 0) return;
      // Each item opens with a vaList byte and ends with the empty name after its properties; a
      // zero byte in place of the marker ends the collection.
      if (marker != static_cast<std::uint8_t>(TValueTag::vaList)) {
        FReader.Fail("bad collection item marker " + std::to_string(marker), at);
      }
      // The item is added before its properties are read. Properties it lacks keep the item's
      // defaults, and a repeated property overwrites the earlier value.
      TMlSkinBitmapItem& item = FList.Bitmaps().Add();
      ReadProperties([&](const std::wstring& name, std::size_t nameAt) {
        ReadItemProperty(item, name, nameAt);
      });
    }
  }

  void ReadItemProperty(TMlSkinBitmapItem& Item, const std::wstring& Name, std::size_t At) {
    const TValueTag tag = FReader.ReadTag();
    // valueAt is the offset just after the one-byte tag.
    const std::size_t valueAt = FReader.Position();
    TMlSkinImage& bitmap = Item.Bitmap();
    if (Is(Name, kResIDProperty)) {
      Item.SetResID(FReader.ReadText(tag));
    } else if (Is(Name, kDescriptionProperty)) {
      Item.SetDescription(FReader.ReadText(tag));
    } else if (Is(Name, kDrawModeProperty)) {
      if (tag != TValueTag::vaIdent)
        FReader.Fail("the draw mode is not an identifier", valueAt - 1);
      const std::wstring mode = FReader.ReadText(tag);
      const auto value = DrawModeByName(Narrow(mode));
      if (!value) FReader.Fail("unknown draw mode \"" + Narrow(mode) + "\"", valueAt);
      bitmap.SetDrawMode(*value);
    } else if (Is(Name, kResamplerProperty)) {
      const std::wstring resampler = FReader.ReadText(tag);
      if (!bitmap.SetResamplerClassName(Narrow(resampler))) {
        FReader.Fail("unknown resampler \"" + Narrow(resampler) + "\"", valueAt);
      }
    } else if (Is(Name, kDataProperty)) {
      // The binary value starts with a 4-byte length, so valueAt + 4 points at the record's width
      // field.
      ReadPixelRecord(bitmap, FReader.ReadBinary(tag), valueAt + 4);
    } else {
      UnknownProperty(Name, At);
    }
  }

  // Width and height (signed 32-bit), then exactly Width x Height pixels.
  void ReadPixelRecord(TMlSkinImage& Bitmap, std::span<const std::byte> Record, std::size_t At) {
    if (Record.size() < 8) FReader.Fail("pixel record shorter than its size fields", At);
    std::int32_t size[2];
    std::memcpy(size, Record.data(), sizeof(size));
    const std::int32_t width = size[0], height = size[1];
    if (width < 0 || height < 0) {
      FReader.Fail(
          "negative picture size " + std::to_string(width) + " x " + std::to_string(height), At);
    }
    // Each size is below 2^31, so 4 x width x height stays below 2^64. Example: a 2 x 3 picture
    // needs 24 bytes, in a record of 32.
    const std::uint64_t bytes =
        std::uint64_t{4} * static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // Record.size() is at least 8 here, so the subtraction cannot wrap.
    if (bytes != Record.size() - 8) {
      FReader.Fail("pixel record of " + std::to_string(width) + " x " + std::to_string(height) +
                       " needs " + std::to_string(bytes) + " bytes, it holds " +
                       std::to_string(Record.size() - 8),
                   At);
    }
    // A zero from SurfaceBytes for a nonempty picture is taken as a size the surface cannot hold.
    if (bytes != 0 && raster::SurfaceBytes(width, height) == 0) {
      FReader.Fail("picture too large", At);
    }
    Bitmap.BeginUpdate();
    Bitmap.SetSize(width, height);
    // A picture with a zero side is resized, but nothing is copied.
    if (bytes != 0) std::memcpy(Bitmap.Bits(), Record.data() + 8, static_cast<std::size_t>(bytes));
    Bitmap.EndUpdate();
    Bitmap.Changed();
  }

  TComponentReader FReader;
  TMlSkinImageList& FList;
};

}  // namespace

TSkinStreamHeader ReadSkinStream(std::span<const std::byte> Stream, TMlSkinImageList& List) {
  return TSkinStreamReader(Stream, List).Read();
}

// An empty bitmap yields an empty span whatever its width and height. The spans stay valid only
// while the bitmaps keep their pixel storage.
std::vector<TSkinStreamImage> StreamImagesOf(const TMlSkinImageList& List) {
  std::vector<TSkinStreamImage> images;
  const TMlSkinBitmapCollection& items = List.Bitmaps();
  for (std::int32_t i = 0; i < items.Count(); ++i) {
    const TMlSkinBitmapItem& item = *items.Items(i);
    const TMlSkinImage& bitmap = item.Bitmap();
    const std::size_t count =
        static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
    images.push_back({item.ResID(), item.Description(), bitmap.DrawMode(),
                      bitmap.ResamplerClassName(), bitmap.Width(), bitmap.Height(),
                      std::span(bitmap.Bits(), bitmap.Empty() ? 0 : count)});
  }
  return images;
}

}  // namespace dorv::skin
