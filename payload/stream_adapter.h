#pragma once
// T7zStream: one of our byte streams as the engine's stream objects.

#include <atomic>
#include <cstdint>

#include "payload/engine_interfaces.h"
#include "platform/byte_stream.h"

namespace dorv {

enum class TStreamOwnership {
  soReference,  // the wrapped stream stays the caller's
  soOwned,      // the adapter destroys it (closing an owned file) when it is destroyed
};

class T7zStream final : public IOutStreamFlush,
                        public IOutStream,
                        public IStreamGetSize,
                        public IInStream {
 public:
  // Created with no reference; the first holder takes one (TComPtr, or AddRef before handing it to
  // the engine).
  T7zStream(TByteStream* stream, TStreamOwnership ownership)
      : FStream(stream), FOwnership(ownership) {}
  T7zStream(const T7zStream&) = delete;
  T7zStream& operator=(const T7zStream&) = delete;

  HRESULT DORV_COM QueryInterface(const TGuid& iid, void** object) override;
  std::uint32_t DORV_COM AddRef() override;
  std::uint32_t DORV_COM Release() override;

  HRESULT DORV_COM Read(void* data, std::uint32_t size, std::uint32_t* processed) override;
  HRESULT DORV_COM Write(const void* data, std::uint32_t size, std::uint32_t* processed) override;
  HRESULT DORV_COM Seek(std::int64_t offset, std::uint32_t origin,
                        std::uint64_t* newPosition) override;
  HRESULT DORV_COM SetSize(std::uint64_t size) override;
  HRESULT DORV_COM GetSize(std::uint64_t* size) override;
  HRESULT DORV_COM Flush() override;

 private:
  ~T7zStream();

  TByteStream* FStream;
  TStreamOwnership FOwnership;
  std::atomic<std::uint32_t> FRefCount{0};
};

}  // namespace dorv
