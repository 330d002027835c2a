#pragma once
// The archive engine's object interfaces, declared from their published method lists. Their
// layouts are the engine's binary interface: on 32-bit Windows COM with stdcall methods; on other
// systems the engine's own g++ build (a three-slot IUnknown without a virtual destructor, wchar_t
// strings). Destructors are protected and non-virtual so that no slot is added.

#include <cstdint>

#include "platform/module_library.h"
#include "platform/result_codes.h"

#if defined(_WIN32)
#define DORV_COM __stdcall
#else
#define DORV_COM
#endif

namespace dorv {

struct TGuid {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
  friend bool operator==(const TGuid&, const TGuid&) = default;
};

enum TVarType : std::uint16_t {
  kVtEmpty = 0,
  kVtBstr = 8,
  kVtBool = 11,
  kVtUi4 = 19,
  kVtUi8 = 21,
  kVtFileTime = 64,
};

struct TPropVariant {
  std::uint16_t vt = kVtEmpty;
  std::uint16_t Reserved1 = 0;
  std::uint16_t Reserved2 = 0;
  std::uint16_t Reserved3 = 0;
  union {
    std::uint64_t uhVal = 0;
    std::int16_t boolVal;  // VARIANT_BOOL: -1 true, 0 false
    std::uint32_t ulVal;
    BSTR bstrVal;
    std::uint32_t filetime[2];
  };
};
static_assert(sizeof(TPropVariant) == 16);

class IUnknown {
 public:
  virtual HRESULT DORV_COM QueryInterface(const TGuid& iid, void** object) = 0;
  virtual std::uint32_t DORV_COM AddRef() = 0;
  virtual std::uint32_t DORV_COM Release() = 0;

 protected:
  ~IUnknown() = default;
};

class ISequentialInStream : public IUnknown {
 public:
  virtual HRESULT DORV_COM Read(void* data, std::uint32_t size, std::uint32_t* processed) = 0;

 protected:
  ~ISequentialInStream() = default;
};

class ISequentialOutStream : public IUnknown {
 public:
  virtual HRESULT DORV_COM Write(const void* data, std::uint32_t size,
                                 std::uint32_t* processed) = 0;

 protected:
  ~ISequentialOutStream() = default;
};

class IInStream : public ISequentialInStream {
 public:
  virtual HRESULT DORV_COM Seek(std::int64_t offset, std::uint32_t origin,
                                std::uint64_t* newPosition) = 0;

 protected:
  ~IInStream() = default;
};

class IOutStream : public ISequentialOutStream {
 public:
  virtual HRESULT DORV_COM Seek(std::int64_t offset, std::uint32_t origin,
                                std::uint64_t* newPosition) = 0;
  virtual HRESULT DORV_COM SetSize(std::uint64_t size) = 0;

 protected:
  ~IOutStream() = default;
};

class IStreamGetSize : public IUnknown {
 public:
  virtual HRESULT DORV_COM GetSize(std::uint64_t* size) = 0;

 protected:
  ~IStreamGetSize() = default;
};

class IOutStreamFlush : public IUnknown {
 public:
  virtual HRESULT DORV_COM Flush() = 0;

 protected:
  ~IOutStreamFlush() = default;
};

class IProgress : public IUnknown {
 public:
  virtual HRESULT DORV_COM SetTotal(std::uint64_t total) = 0;
  virtual HRESULT DORV_COM SetCompleted(const std::uint64_t* completeValue) = 0;

 protected:
  ~IProgress() = default;
};

class IArchiveOpenCallback : public IUnknown {
 public:
  virtual HRESULT DORV_COM SetTotal(const std::uint64_t* files, const std::uint64_t* bytes) = 0;
  virtual HRESULT DORV_COM SetCompleted(const std::uint64_t* files, const std::uint64_t* bytes) = 0;

 protected:
  ~IArchiveOpenCallback() = default;
};

class IArchiveExtractCallback : public IProgress {
 public:
  virtual HRESULT DORV_COM GetStream(std::uint32_t index, ISequentialOutStream** outStream,
                                     std::int32_t askExtractMode) = 0;
  virtual HRESULT DORV_COM PrepareOperation(std::int32_t askExtractMode) = 0;
  virtual HRESULT DORV_COM SetOperationResult(std::int32_t operationResult) = 0;

 protected:
  ~IArchiveExtractCallback() = default;
};

class IArchiveOpenVolumeCallback : public IUnknown {
 public:
  virtual HRESULT DORV_COM GetProperty(std::uint32_t propId, TPropVariant* value) = 0;
  virtual HRESULT DORV_COM GetStream(const wchar_t* name, IInStream** inStream) = 0;

 protected:
  ~IArchiveOpenVolumeCallback() = default;
};

class IArchiveOpenSetSubArchiveName : public IUnknown {
 public:
  virtual HRESULT DORV_COM SetSubArchiveName(const wchar_t* name) = 0;

 protected:
  ~IArchiveOpenSetSubArchiveName() = default;
};

class ICryptoGetTextPassword : public IUnknown {
 public:
  virtual HRESULT DORV_COM CryptoGetTextPassword(BSTR* password) = 0;

 protected:
  ~ICryptoGetTextPassword() = default;
};

class IInArchive : public IUnknown {
 public:
  virtual HRESULT DORV_COM Open(IInStream* stream, const std::uint64_t* maxCheckStartPosition,
                                IArchiveOpenCallback* openCallback) = 0;
  virtual HRESULT DORV_COM Close() = 0;
  virtual HRESULT DORV_COM GetNumberOfItems(std::uint32_t* count) = 0;
  virtual HRESULT DORV_COM GetProperty(std::uint32_t index, std::uint32_t propId,
                                       TPropVariant* value) = 0;
  virtual HRESULT DORV_COM Extract(const std::uint32_t* indices, std::uint32_t count,
                                   std::int32_t testMode,
                                   IArchiveExtractCallback* extractCallback) = 0;
  virtual HRESULT DORV_COM GetArchiveProperty(std::uint32_t propId, TPropVariant* value) = 0;
  virtual HRESULT DORV_COM GetNumberOfProperties(std::uint32_t* count) = 0;
  virtual HRESULT DORV_COM GetPropertyInfo(std::uint32_t index, BSTR* name, std::uint32_t* propId,
                                           std::uint16_t* varType) = 0;
  virtual HRESULT DORV_COM GetNumberOfArchiveProperties(std::uint32_t* count) = 0;
  virtual HRESULT DORV_COM GetArchivePropertyInfo(std::uint32_t index, BSTR* name,
                                                  std::uint32_t* propId,
                                                  std::uint16_t* varType) = 0;

 protected:
  ~IInArchive() = default;
};

class ISetProperties : public IUnknown {
 public:
  virtual HRESULT DORV_COM SetProperties(const wchar_t* const* names, const TPropVariant* values,
                                         std::uint32_t count) = 0;

 protected:
  ~ISetProperties() = default;
};

// The library's exports.
using TCreateObjectFunc = HRESULT(DORV_COM*)(const TGuid* classId, const TGuid* interfaceId,
                                             void** object);
using TGetHandlerPropertyFunc = HRESULT(DORV_COM*)(std::uint32_t propId, TPropVariant* value);

}  // namespace dorv
