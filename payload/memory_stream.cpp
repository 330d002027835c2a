#include "payload/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace dorv {

HRESULT TReadOnlyMemoryStream::Read(void* buffer, std::uint32_t size, std::uint32_t& read) {
  read = 0;
  if (FPosition >= FData.size()) return kOk;
  const std::uint64_t left = FData.size() - FPosition;
  read = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, left));
  std::memcpy(buffer, FData.data() + FPosition, read);
  FPosition += read;
  return kOk;
}

HRESULT TReadOnlyMemoryStream::Write(const void*, std::uint32_t, std::uint32_t& written) {
  written = 0;
  return kAccessDenied;
}

HRESULT TReadOnlyMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin,
                                    std::uint64_t& position) {
  std::int64_t base = 0;
  switch (origin) {
    case TSeekOrigin::Begin:
      break;
    case TSeekOrigin::Current:
      base = static_cast<std::int64_t>(FPosition);
      break;
    case TSeekOrigin::End:
      base = static_cast<std::int64_t>(FData.size());
      break;
    default:
      return kInvalidFunction;
  }
  // Sizes of memory blocks are far below the 64-bit limits, so base + offset cannot overflow
  // unless offset is near them; such a seek is refused.
  if (offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset)
    return kInvalidArgument;
  const std::int64_t target = base + offset;
  if (target < 0) return kInvalidFunction;
  FPosition = static_cast<std::uint64_t>(target);
  position = FPosition;
  return kOk;
}

HRESULT TReadOnlyMemoryStream::GetSize(std::uint64_t& size) {
  size = FData.size();
  return kOk;
}

HRESULT TReadOnlyMemoryStream::SetSize(std::uint64_t) {
  return kAccessDenied;
}

}  // namespace dorv
