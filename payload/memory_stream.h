#pragma once
// A read-only stream over memory that stays where it is (a resource in the loaded image).

#include <cstddef>
#include <span>

#include "platform/byte_stream.h"

namespace dorv {

class TReadOnlyMemoryStream final : public TByteStream {
 public:
  explicit TReadOnlyMemoryStream(std::span<const std::byte> data) : FData(data) {}
  HRESULT Read(void* buffer, std::uint32_t size, std::uint32_t& read) override;
  HRESULT Write(const void* buffer, std::uint32_t size, std::uint32_t& written) override;
  HRESULT Seek(std::int64_t offset, TSeekOrigin origin, std::uint64_t& position) override;
  HRESULT GetSize(std::uint64_t& size) override;
  HRESULT SetSize(std::uint64_t size) override;

 private:
  std::span<const std::byte> FData;
  std::uint64_t FPosition = 0;  // may lie past the end, as with a file
};

}  // namespace dorv
