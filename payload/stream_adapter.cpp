#include "payload/stream_adapter.h"

#include "payload/engine_ids.h"

namespace dorv {

T7zStream::~T7zStream() {
  if (FOwnership == TStreamOwnership::soOwned) delete FStream;
}

HRESULT DORV_COM T7zStream::QueryInterface(const TGuid& iid, void** object) {
  if (object == nullptr) return kPointer;
  if (iid == kIidIUnknown || iid == kIidISequentialInStream || iid == kIidIInStream) {
    *object = static_cast<IInStream*>(this);
  } else if (iid == kIidISequentialOutStream || iid == kIidIOutStream) {
    *object = static_cast<IOutStream*>(this);
  } else if (iid == kIidIStreamGetSize) {
    *object = static_cast<IStreamGetSize*>(this);
  } else if (iid == kIidIOutStreamFlush) {
    *object = static_cast<IOutStreamFlush*>(this);
  } else {
    *object = nullptr;
    return kNoInterface;
  }
  AddRef();
  return kOk;
}

std::uint32_t DORV_COM T7zStream::AddRef() {
  return ++FRefCount;
}

std::uint32_t DORV_COM T7zStream::Release() {
  const std::uint32_t count = --FRefCount;
  if (count == 0) delete this;
  return count;
}

// A failure of the wrapped stream goes to the engine as its result code, so that a file that
// could not be written completely ends the extraction instead of passing as written.
HRESULT DORV_COM T7zStream::Read(void* data, std::uint32_t size, std::uint32_t* processed) {
  std::uint32_t read = 0;
  const HRESULT result = FStream->Read(data, size, read);
  if (processed != nullptr) *processed = read;
  return result;
}

HRESULT DORV_COM T7zStream::Write(const void* data, std::uint32_t size, std::uint32_t* processed) {
  std::uint32_t written = 0;
  const HRESULT result = FStream->Write(data, size, written);
  if (processed != nullptr) *processed = written;
  return result;
}

HRESULT DORV_COM T7zStream::Seek(std::int64_t offset, std::uint32_t origin,
                                 std::uint64_t* newPosition) {
  if (origin > static_cast<std::uint32_t>(TSeekOrigin::End)) return kInvalidFunction;
  std::uint64_t position = 0;
  const HRESULT result = FStream->Seek(offset, static_cast<TSeekOrigin>(origin), position);
  if (result == kOk && newPosition != nullptr) *newPosition = position;
  return result;
}

HRESULT DORV_COM T7zStream::SetSize(std::uint64_t size) {
  return FStream->SetSize(size);
}

HRESULT DORV_COM T7zStream::GetSize(std::uint64_t* size) {
  std::uint64_t value = 0;
  const HRESULT result = FStream->GetSize(value);
  if (result == kOk && size != nullptr) *size = value;
  return result;
}

HRESULT DORV_COM T7zStream::Flush() {
  return kOk;
}

}  // namespace dorv
