#pragma once
// A byte stream the engine binding reads from or writes to. Each operation returns 0 or the
// failure as a result code; the binding hands that code to the engine.

#include <cstdint>

#include "platform/result_codes.h"

namespace dorv {

enum class TSeekOrigin : std::uint32_t { Begin = 0, Current = 1, End = 2 };

class TByteStream {
 public:
  virtual ~TByteStream() = default;
  virtual HRESULT Read(void* buffer, std::uint32_t size, std::uint32_t& read) = 0;
  virtual HRESULT Write(const void* buffer, std::uint32_t size, std::uint32_t& written) = 0;
  virtual HRESULT Seek(std::int64_t offset, TSeekOrigin origin, std::uint64_t& position) = 0;
  virtual HRESULT GetSize(std::uint64_t& size) = 0;
  virtual HRESULT SetSize(std::uint64_t size) = 0;
};

}  // namespace dorv
