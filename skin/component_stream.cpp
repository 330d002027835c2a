/*
 * Reads and writes the component-stream format, with all multi-byte values little-endian. The
 * reader walks a byte span with a single cursor, FPos. Every read goes through Take, which checks
 * the length against the bytes left before it advances; a failure throws ESkinStreamError with an
 * offset. A caller reads a tag with ReadTag and passes it to the matching Read method, which
 * checks that the tag is of its kind. The writer appends to a growing byte vector and picks the
 * smallest integer encoding, and vaString or vaWString for text.
 */
#include "skin/component_stream.h"

#include <cstring>
#include <limits>

#include "skin/utf16.h"

namespace dorv::skin {

ESkinStreamError::ESkinStreamError(const std::string& What, std::size_t Offset)
    : std::runtime_error("Skin stream: " + What + " at offset " + std::to_string(Offset)),
      FOffset(Offset) {}

void TComponentReader::Fail(const std::string& What, std::size_t Offset) const {
  throw ESkinStreamError(What, Offset);
}

std::span<const std::byte> TComponentReader::Take(std::size_t Count, const char* What) {
  // Compares with the bytes left rather than computing FPos + Count, so a huge Count cannot wrap
  // around and FPos never passes FData.size(). With 10 bytes, FPos 8 and Count 4, 4 > 2 fails at
  // offset 8.
  if (Count > FData.size() - FPos) {
    Fail(std::string(What) + " of " + std::to_string(Count) + " bytes runs past the end (" +
             std::to_string(FData.size() - FPos) + " left)",
         FPos);
  }
  const auto part = FData.subspan(FPos, Count);
  FPos += Count;
  return part;
}

std::uint32_t TComponentReader::ReadUInt32(const char* What) {
  const auto bytes = Take(4, What);
  std::uint32_t value = 0;
  // Counting i down from 3 to 0 puts the last byte highest: bytes 01 02 03 04 give 0x04030201.
  for (std::size_t i = 4; i-- > 0;) value = (value << 8) | std::to_integer<std::uint32_t>(bytes[i]);
  return value;
}

void TComponentReader::ReadSignature() {
  const auto bytes = Take(sizeof(kComponentSignature), "signature");
  if (std::memcmp(bytes.data(), kComponentSignature, sizeof(kComponentSignature)) != 0) {
    Fail("no component-stream signature", 0);
  }
}

std::uint8_t TComponentReader::ReadByte() {
  return std::to_integer<std::uint8_t>(Take(1, "byte")[0]);
}

bool TComponentReader::SkipByte(std::uint8_t Value) {
  // At the end, or on any other byte, the cursor stays put, so a caller can probe for a marker
  // without consuming it.
  if (AtEnd() || std::to_integer<std::uint8_t>(FData[FPos]) != Value) return false;
  ++FPos;
  return true;
}

std::wstring TComponentReader::ReadShortString() {
  const std::size_t length = ReadByte();
  const auto bytes = Take(length, "short string");
  std::wstring text;
  text.reserve(length);
  // Each byte becomes the character with the same code: byte 0xE9 becomes L'\xE9'.
  for (const std::byte b : bytes) text.push_back(static_cast<wchar_t>(std::to_integer<int>(b)));
  return text;
}

TValueTag TComponentReader::ReadTag() {
  const std::size_t at = FPos;
  const std::uint8_t tag = ReadByte();
  // Only tags the reader can decode pass. vaNull, vaList and unknown values such as 5 fail at the
  // offset of the tag byte, which was saved before ReadByte advanced.
  switch (static_cast<TValueTag>(tag)) {
    case TValueTag::vaInt8:
    case TValueTag::vaInt16:
    case TValueTag::vaInt32:
    case TValueTag::vaString:
    case TValueTag::vaIdent:
    case TValueTag::vaFalse:
    case TValueTag::vaTrue:
    case TValueTag::vaBinary:
    case TValueTag::vaCollection:
    case TValueTag::vaWString:
      return static_cast<TValueTag>(tag);
    default:
      Fail("bad value tag " + std::to_string(tag), at);
  }
}

void TComponentReader::ExpectKind(TValueTag Tag, bool Matches, const char* Kind) const {
  if (!Matches) {
    // FPos - 1 points back at the tag byte, which holds when the Read method is called right after
    // ReadTag.
    Fail("value tag " + std::to_string(static_cast<int>(Tag)) + " where " + Kind + " belongs",
         FPos - 1);
  }
}

std::int32_t TComponentReader::ReadInteger(TValueTag Tag) {
  switch (Tag) {
    case TValueTag::vaInt8:
      // The cast through int8_t sign-extends, so byte 0xFF reads as -1.
      return static_cast<std::int8_t>(ReadByte());
    case TValueTag::vaInt16: {
      const auto bytes = Take(2, "16-bit integer");
      // Low byte first: bytes 0x00 0x80 give 0x8000, which reads as -32768.
      return static_cast<std::int16_t>(std::to_integer<std::uint16_t>(bytes[0]) |
                                       (std::to_integer<std::uint16_t>(bytes[1]) << 8));
    }
    case TValueTag::vaInt32:
      return static_cast<std::int32_t>(ReadUInt32("32-bit integer"));
    default:
      // Fail is [[noreturn]], so the return below only satisfies the compiler.
      ExpectKind(Tag, false, "an integer");
      return 0;
  }
}

bool TComponentReader::ReadBoolean(TValueTag Tag) {
  ExpectKind(Tag, Tag == TValueTag::vaFalse || Tag == TValueTag::vaTrue, "a boolean");
  return Tag == TValueTag::vaTrue;
}

std::wstring TComponentReader::ReadText(TValueTag Tag) {
  // vaString and vaIdent share the short-string layout: a length byte, then that many single-byte
  // characters.
  if (Tag == TValueTag::vaString || Tag == TValueTag::vaIdent) return ReadShortString();
  ExpectKind(Tag, Tag == TValueTag::vaWString, "a string");
  const std::size_t at = FPos;
  const std::uint32_t count = ReadUInt32("wide string length");
  // The count is checked against half the remaining bytes before it is doubled or allocated. A
  // count near 2^32 therefore fails here, at the length field, instead of reserving memory.
  if (count > (FData.size() - FPos) / 2) {
    Fail("wide string of " + std::to_string(count) + " characters runs past the end", at);
  }
  const auto bytes = Take(std::size_t{count} * 2, "wide string");
  // Each unit is a little-endian byte pair; FromUtf16 then turns the units into the returned text.
  std::u16string units(count, u'\0');
  for (std::size_t i = 0; i < count; ++i) {
    units[i] = static_cast<char16_t>(std::to_integer<std::uint16_t>(bytes[2 * i]) |
                                     (std::to_integer<std::uint16_t>(bytes[2 * i + 1]) << 8));
  }
  return FromUtf16(units);
}

std::span<const std::byte> TComponentReader::ReadBinary(TValueTag Tag) {
  ExpectKind(Tag, Tag == TValueTag::vaBinary, "binary data");
  const std::uint32_t count = ReadUInt32("binary length");
  // The span points into the reader's data and is valid only while that buffer lives.
  return Take(count, "binary data");
}

void TComponentWriter::WriteSignature() {
  WriteRaw(std::as_bytes(std::span(kComponentSignature)));
}

void TComponentWriter::WriteByte(std::uint8_t Value) {
  FData.push_back(static_cast<std::byte>(Value));
}

void TComponentWriter::WriteShortString(std::string_view Text) {
  // A single length byte cannot count past 255.
  if (Text.size() > 255) throw std::length_error("short string longer than 255 characters");
  WriteByte(static_cast<std::uint8_t>(Text.size()));
  WriteRaw(std::as_bytes(std::span(Text.data(), Text.size())));
}

void TComponentWriter::WriteTag(TValueTag Tag) {
  WriteByte(static_cast<std::uint8_t>(Tag));
}

void TComponentWriter::WriteInteger(std::int32_t Value) {
  // -128..127 takes two bytes in all, -32768..32767 three, anything else five. For example, 200
  // gets vaInt16 with bytes 0xC8 0x00.
  if (Value >= std::numeric_limits<std::int8_t>::min() &&
      Value <= std::numeric_limits<std::int8_t>::max()) {
    WriteTag(TValueTag::vaInt8);
    WriteByte(static_cast<std::uint8_t>(Value));
  } else if (Value >= std::numeric_limits<std::int16_t>::min() &&
             Value <= std::numeric_limits<std::int16_t>::max()) {
    WriteTag(TValueTag::vaInt16);
    // The unsigned cast keeps the two's-complement bits, so -300 is written as 0xD4 0xFE.
    const auto bits = static_cast<std::uint16_t>(Value);
    WriteByte(static_cast<std::uint8_t>(bits));
    WriteByte(static_cast<std::uint8_t>(bits >> 8));
  } else {
    WriteTag(TValueTag::vaInt32);
    WriteUInt32(static_cast<std::uint32_t>(Value));
  }
}

void TComponentWriter::WriteBoolean(bool Value) {
  WriteTag(Value ? TValueTag::vaTrue : TValueTag::vaFalse);
}

void TComponentWriter::WriteIdent(std::string_view Text) {
  WriteTag(TValueTag::vaIdent);
  WriteShortString(Text);
}

void TComponentWriter::WriteText(std::wstring_view Text) {
  // The short form needs at most 255 characters, each below 0x80. Text of 256 ASCII characters
  // goes out as vaWString.
  bool ascii = Text.size() <= 255;
  for (const wchar_t c : Text) ascii = ascii && static_cast<std::uint32_t>(c) < 0x80;
  if (ascii) {
    WriteTag(TValueTag::vaString);
    WriteByte(static_cast<std::uint8_t>(Text.size()));
    for (const wchar_t c : Text) WriteByte(static_cast<std::uint8_t>(c));
    return;
  }
  const std::u16string units = ToUtf16(Text);
  WriteTag(TValueTag::vaWString);
  // The count is in UTF-16 units, as ReadText expects, not in characters.
  WriteUInt32(static_cast<std::uint32_t>(units.size()));
  for (const char16_t unit : units) {
    WriteByte(static_cast<std::uint8_t>(unit));
    WriteByte(static_cast<std::uint8_t>(unit >> 8));
  }
}

void TComponentWriter::WriteBinary(std::span<const std::byte> Bytes) {
  WriteTag(TValueTag::vaBinary);
  WriteUInt32(static_cast<std::uint32_t>(Bytes.size()));
  WriteRaw(Bytes);
}

void TComponentWriter::WriteUInt32(std::uint32_t Value) {
  // Least significant byte first, matching ReadUInt32.
  for (int i = 0; i < 4; ++i) WriteByte(static_cast<std::uint8_t>(Value >> (8 * i)));
}

void TComponentWriter::WriteRaw(std::span<const std::byte> Bytes) {
  FData.insert(FData.end(), Bytes.begin(), Bytes.end());
}

}  // namespace dorv::skin
