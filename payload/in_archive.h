#pragma once
// T7zInArchive: the reader of one archive through the engine's format handler, and at the same
// time the callback object the engine calls while it opens and extracts.

#include <cstdint>
#include <exception>
#include <mutex>
#include <string>

#include "payload/archive_plugin.h"
#include "payload/com_ptr.h"
#include "payload/engine_interfaces.h"
#include "platform/byte_stream.h"

namespace dorv {

// Callbacks; each returns 0 to go on.
using T7zPasswordCallback = HRESULT (*)(void* sender, std::wstring& password);
using T7zGetStreamCallBack = HRESULT (*)(void* sender, std::uint32_t index,
                                         ISequentialOutStream** outStream);
using T7zProgressCallback = HRESULT (*)(void* sender, bool total, std::int64_t value);

// The reader's operations in slot order. Failures raise E7zError; the extraction and item
// operations need a successful open before them.
class I7zInArchive : public IUnknown {
 public:
  virtual void OpenFromFile(const std::wstring& fileName) = 0;
  virtual void OpenFromStream(IInStream* stream) = 0;
  virtual void Close() = 0;
  virtual std::uint32_t GetItemCount() = 0;
  virtual std::wstring GetItemPath(std::uint32_t index) = 0;
  virtual std::wstring GetItemName(std::uint32_t index) = 0;
  virtual std::uint64_t GetItemSize(std::uint32_t index) = 0;
  virtual bool IsItemFolder(std::uint32_t index) = 0;
  virtual TComPtr<IInArchive> GetInArchive() = 0;
  virtual void ExtractItemToStream(std::uint32_t index, TByteStream& stream, bool test) = 0;
  virtual void ExtractItemList(const std::uint32_t* indices, std::uint32_t count, bool test,
                               void* sender, T7zGetStreamCallBack callback) = 0;
  virtual void ExtractAllItems(bool test, void* sender, T7zGetStreamCallBack callback) = 0;
  virtual void ExtractToFolder(const std::wstring& path) = 0;
  virtual void SetPasswordCallback(void* sender, T7zPasswordCallback callback) = 0;
  virtual void SetPassword(const std::wstring& password) = 0;
  virtual void SetProgressCallback(void* sender, T7zProgressCallback callback) = 0;
  virtual void SetClassID(const TGuid& classId) = 0;
  virtual TGuid GetClassID() = 0;

 protected:
  ~I7zInArchive() = default;
};

class T7zInArchive final : public T7zArchive,
                           public I7zInArchive,
                           public IArchiveOpenCallback,
                           public IArchiveExtractCallback,
                           public ICryptoGetTextPassword,
                           public IArchiveOpenVolumeCallback,
                           public IArchiveOpenSetSubArchiveName {
 public:
  // Loads the library (see T7zPlugin and T7zArchive); no engine object is created yet. The
  // object starts without references: the first holder takes one.
  explicit T7zInArchive(const std::wstring& libraryPath);

  HRESULT DORV_COM QueryInterface(const TGuid& iid, void** object) override;
  std::uint32_t DORV_COM AddRef() override;
  std::uint32_t DORV_COM Release() override;

  // I7zInArchive
  void OpenFromFile(const std::wstring& fileName) override;
  void OpenFromStream(IInStream* stream) override;
  void Close() override;
  std::uint32_t GetItemCount() override;
  std::wstring GetItemPath(std::uint32_t index) override;
  std::wstring GetItemName(std::uint32_t index) override;
  std::uint64_t GetItemSize(std::uint32_t index) override;
  bool IsItemFolder(std::uint32_t index) override;
  TComPtr<IInArchive> GetInArchive() override;
  void ExtractItemToStream(std::uint32_t index, TByteStream& stream, bool test) override;
  void ExtractItemList(const std::uint32_t* indices, std::uint32_t count, bool test, void* sender,
                       T7zGetStreamCallBack callback) override;
  void ExtractAllItems(bool test, void* sender, T7zGetStreamCallBack callback) override;
  void ExtractToFolder(const std::wstring& path) override;
  void SetPasswordCallback(void* sender, T7zPasswordCallback callback) override;
  void SetPassword(const std::wstring& password) override;
  void SetProgressCallback(void* sender, T7zProgressCallback callback) override;
  void SetClassID(const TGuid& classId) override { T7zArchive::SetClassID(classId); }
  TGuid GetClassID() override { return ClassID(); }

  // IArchiveOpenCallback
  HRESULT DORV_COM SetTotal(const std::uint64_t* files, const std::uint64_t* bytes) override;
  HRESULT DORV_COM SetCompleted(const std::uint64_t* files, const std::uint64_t* bytes) override;
  // IProgress
  HRESULT DORV_COM SetTotal(std::uint64_t total) override;
  HRESULT DORV_COM SetCompleted(const std::uint64_t* completeValue) override;
  // IArchiveExtractCallback
  HRESULT DORV_COM GetStream(std::uint32_t index, ISequentialOutStream** outStream,
                             std::int32_t askExtractMode) override;
  HRESULT DORV_COM PrepareOperation(std::int32_t askExtractMode) override;
  HRESULT DORV_COM SetOperationResult(std::int32_t operationResult) override;
  // ICryptoGetTextPassword
  HRESULT DORV_COM CryptoGetTextPassword(BSTR* password) override;
  // IArchiveOpenVolumeCallback
  HRESULT DORV_COM GetProperty(std::uint32_t propId, TPropVariant* value) override;
  HRESULT DORV_COM GetStream(const wchar_t* name, IInStream** inStream) override;
  // IArchiveOpenSetSubArchiveName
  HRESULT DORV_COM SetSubArchiveName(const wchar_t* name) override;

  bool SubArchiveMode() const { return FSubArchiveMode; }
  const std::wstring& SubArchiveName() const { return FSubArchiveName; }

 private:
  ~T7zInArchive();

  IInArchive& OpenHandler();
  TPropVariant ItemProperty(std::uint32_t index, std::uint32_t propId);
  void Extract(const std::uint32_t* indices, std::uint32_t count, bool test);
  HRESULT ExtractItemToFolder(std::uint32_t index, ISequentialOutStream** outStream);
  // Keeps the first failure of a callback for the caller and turns it into a result code for the
  // engine: nothing may be thrown through the engine's frames.
  HRESULT Fail(std::exception_ptr failure, HRESULT result);

  TComPtr<IInArchive> FInArchive;
  T7zPasswordCallback FPasswordCallback = nullptr;
  void* FPasswordSender = nullptr;
  T7zProgressCallback FProgressCallback = nullptr;
  void* FProgressSender = nullptr;
  TByteStream* FStream = nullptr;
  bool FPasswordIsDefined = false;
  std::wstring FPassword;
  bool FSubArchiveMode = false;
  std::wstring FSubArchiveName;
  T7zGetStreamCallBack FExtractCallBack = nullptr;
  void* FExtractSender = nullptr;
  std::wstring FExtractPath;

  std::uint32_t FCurrentIndex = 0;  // the item whose result the engine reports next
  std::mutex FFailureLock;          // progress may be reported from the engine's own threads
  std::exception_ptr FFailure;
};

// A reader for the format class on the engine library at the path.
TComPtr<I7zInArchive> CreateInArchiveObject(const TGuid& classId, const std::wstring& libraryPath);

}  // namespace dorv
