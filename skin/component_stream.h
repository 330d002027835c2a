#pragma once
// The component-stream format the built-in skin pictures are stored in: a signature, then objects
// made of short strings and tagged property values. The reader checks every length against the
// bytes left before it reads or allocates, and names the offset of the first fault.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dorv::skin {

// Value tags of the format.
enum class TValueTag : std::uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaCollection = 14,
  vaWString = 18,
};

constexpr char kComponentSignature[4] = {'T', 'P', 'F', '0'};

class ESkinStreamError : public std::runtime_error {
 public:
  ESkinStreamError(const std::string& What, std::size_t Offset);
  // Where the faulty part of the stream starts.
  std::size_t Offset() const { return FOffset; }

 private:
  std::size_t FOffset;
};

class TComponentReader {
 public:
  explicit TComponentReader(std::span<const std::byte> Data) : FData(Data) {}

  std::size_t Position() const { return FPos; }
  bool AtEnd() const { return FPos == FData.size(); }
  [[noreturn]] void Fail(const std::string& What, std::size_t Offset) const;

  void ReadSignature();
  std::uint8_t ReadByte();
  // Reads a byte only when it is the given one.
  bool SkipByte(std::uint8_t Value);
  // One length byte, then that many single-byte characters (taken as Latin-1).
  std::wstring ReadShortString();
  TValueTag ReadTag();
  // The value after a tag; each fails unless the tag is of its kind.
  std::int32_t ReadInteger(TValueTag Tag);
  bool ReadBoolean(TValueTag Tag);
  // vaString, vaIdent or vaWString.
  std::wstring ReadText(TValueTag Tag);
  // vaBinary: the bytes in place.
  std::span<const std::byte> ReadBinary(TValueTag Tag);

 private:
  std::span<const std::byte> Take(std::size_t Count, const char* What);
  std::uint32_t ReadUInt32(const char* What);
  void ExpectKind(TValueTag Tag, bool Matches, const char* Kind) const;

  std::span<const std::byte> FData;
  std::size_t FPos = 0;
};

class TComponentWriter {
 public:
  void WriteSignature();
  void WriteByte(std::uint8_t Value);
  // ASCII only: longer or non-ASCII text is a programming error.
  void WriteShortString(std::string_view Text);
  void WriteTag(TValueTag Tag);
  // The smallest integer tag that holds the value.
  void WriteInteger(std::int32_t Value);
  void WriteBoolean(bool Value);
  void WriteIdent(std::string_view Text);
  // vaString when every character is ASCII, vaWString otherwise.
  void WriteText(std::wstring_view Text);
  // vaBinary with a 32-bit count.
  void WriteBinary(std::span<const std::byte> Bytes);
  void WriteUInt32(std::uint32_t Value);
  void WriteRaw(std::span<const std::byte> Bytes);

  const std::vector<std::byte>& Data() const { return FData; }
  std::vector<std::byte> Release() { return std::move(FData); }

 private:
  std::vector<std::byte> FData;
};

}  // namespace dorv::skin
