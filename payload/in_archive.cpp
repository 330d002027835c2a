#include "payload/in_archive.h"

#include <memory>
#include <utility>

#include "payload/e7z_error.h"
#include "payload/engine_ids.h"
#include "payload/item_path.h"
#include "payload/stream_adapter.h"
#include "platform/native_files.h"

namespace dorv {
namespace {

constexpr std::uint32_t kAllItems = 0xFFFFFFFF;

// Empties a field when the operation that set it ends, however it ends.
template <class T>
class TResetOnExit {
 public:
  explicit TResetOnExit(T& field) : FField(field) {}
  ~TResetOnExit() { FField = T(); }
  TResetOnExit(const TResetOnExit&) = delete;
  TResetOnExit& operator=(const TResetOnExit&) = delete;

 private:
  T& FField;
};

ISequentialOutStream* NewOutStream(TByteStream* stream, TStreamOwnership ownership) {
  auto* adapter = new T7zStream(stream, ownership);
  adapter->AddRef();
  return static_cast<IOutStream*>(adapter);
}

std::wstring OperationResultText(std::int32_t result) {
  switch (result) {
    case 1:
      return L"unsupported compression method";
    case 2:
      return L"data error";
    case 3:
      return L"CRC failed";
    case 4:
      return L"data unavailable";
    case 5:
      return L"unexpected end of data";
    case 6:
      return L"data after the end of the item";
    case 7:
      return L"not an archive";
    case 8:
      return L"headers error";
    case 9:
      return L"wrong password";
    default:
      return L"error " + std::to_wstring(result);
  }
}

std::wstring FileErrorText(const wchar_t* format, const std::wstring& path, HRESULT result) {
  return FormatMessageText(format, path) + L" " + SystemErrorText(result);
}

}  // namespace

T7zInArchive::T7zInArchive(const std::wstring& libraryPath) : T7zArchive(libraryPath) {}

T7zInArchive::~T7zInArchive() = default;

HRESULT DORV_COM T7zInArchive::QueryInterface(const TGuid& iid, void** object) {
  if (object == nullptr) return kPointer;
  if (iid == kIidIUnknown || iid == kIidI7zInArchive) {
    *object = static_cast<I7zInArchive*>(this);
  } else if (iid == kIidIArchiveOpenCallback) {
    *object = static_cast<IArchiveOpenCallback*>(this);
  } else if (iid == kIidIArchiveExtractCallback || iid == kIidIProgress) {
    *object = static_cast<IArchiveExtractCallback*>(this);
  } else if (iid == kIidICryptoGetTextPassword) {
    *object = static_cast<ICryptoGetTextPassword*>(this);
  } else if (iid == kIidIArchiveOpenVolumeCallback) {
    *object = static_cast<IArchiveOpenVolumeCallback*>(this);
  } else if (iid == kIidIArchiveOpenSetSubArchiveName) {
    *object = static_cast<IArchiveOpenSetSubArchiveName*>(this);
  } else {
    *object = nullptr;
    return kNoInterface;
  }
  AddRef();
  return kOk;
}

std::uint32_t DORV_COM T7zInArchive::AddRef() {
  return AddReference();
}

std::uint32_t DORV_COM T7zInArchive::Release() {
  const std::uint32_t count = DropReference();
  // The handler goes first (the member), the library after it (the base).
  if (count == 0) delete this;
  return count;
}

HRESULT T7zInArchive::Fail(std::exception_ptr failure, HRESULT result) {
  const std::lock_guard lock(FFailureLock);
  if (!FFailure) FFailure = std::move(failure);
  return result;
}

IInArchive& T7zInArchive::OpenHandler() {
  if (!FInArchive) throw E7zError(L"No archive is open");
  return *FInArchive.Get();
}

void T7zInArchive::OpenFromFile(const std::wstring& fileName) {
  std::unique_ptr<TByteStream> file;
  if (const HRESULT result = OpenFileForReading(fileName, file); result != kOk) {
    throw E7zError(FileErrorText(L"Cannot open file \"%s\".", fileName, result));
  }
  const TComPtr<IInStream> stream(new T7zStream(file.release(), TStreamOwnership::soOwned));
  OpenFromStream(stream.Get());
}

void T7zInArchive::OpenFromStream(IInStream* stream) {
  const TComPtr<IInStream> keep(stream);
  const TComPtr<IInArchive> handler = GetInArchive();
  FFailure = nullptr;
  const HRESULT result =
      handler->Open(stream, &kMaxCheckStartPosition, static_cast<IArchiveOpenCallback*>(this));
  if (FFailure) std::rethrow_exception(std::exchange(FFailure, nullptr));
  CheckEngineResult(result);
}

void T7zInArchive::Close() {
  FPasswordIsDefined = false;
  FSubArchiveMode = false;
  if (FInArchive) {
    FInArchive->Close();
    FInArchive.Reset();
  }
}

std::uint32_t T7zInArchive::GetItemCount() {
  std::uint32_t count = 0;
  CheckEngineResult(OpenHandler().GetNumberOfItems(&count));
  return count;
}

TPropVariant T7zInArchive::ItemProperty(std::uint32_t index, std::uint32_t propId) {
  TPropVariant value;
  if (OpenHandler().GetProperty(index, propId, &value) != kOk) ClearVariant(value);
  return value;
}

std::wstring T7zInArchive::GetItemPath(std::uint32_t index) {
  TPropVariant value = ItemProperty(index, kpidPath);
  if (value.vt != kVtBstr) return {};
  return TakeString(value.bstrVal);
}

std::wstring T7zInArchive::GetItemName(std::uint32_t index) {
  TPropVariant value = ItemProperty(index, kpidName);
  if (value.vt != kVtBstr) return {};
  return TakeString(value.bstrVal);
}

// The full 64-bit size: items of 4 GiB and more must not read as small ones.
std::uint64_t T7zInArchive::GetItemSize(std::uint32_t index) {
  TPropVariant value = ItemProperty(index, kpidSize);
  std::uint64_t size = 0;
  if (value.vt == kVtUi8) size = value.uhVal;
  if (value.vt == kVtUi4) size = value.ulVal;
  ClearVariant(value);
  return size;
}

bool T7zInArchive::IsItemFolder(std::uint32_t index) {
  TPropVariant value = ItemProperty(index, kpidIsDir);
  const bool folder = value.vt == kVtBool && value.boolVal != 0;
  ClearVariant(value);
  return folder;
}

TComPtr<IInArchive> T7zInArchive::GetInArchive() {
  if (!FInArchive) {
    T7zPlugin::CreateObject(ClassID(), kIidIInArchive, reinterpret_cast<void**>(FInArchive.Put()));
  }
  return FInArchive;
}

void T7zInArchive::Extract(const std::uint32_t* indices, std::uint32_t count, bool test) {
  IInArchive& handler = OpenHandler();
  FFailure = nullptr;
  const HRESULT result =
      handler.Extract(indices, count, test ? 1 : 0, static_cast<IArchiveExtractCallback*>(this));
  if (FFailure) std::rethrow_exception(std::exchange(FFailure, nullptr));
  CheckEngineResult(result);
}

void T7zInArchive::ExtractItemToStream(std::uint32_t index, TByteStream& stream, bool test) {
  FStream = &stream;
  const TResetOnExit reset(FStream);
  Extract(&index, 1, test);
}

void T7zInArchive::ExtractItemList(const std::uint32_t* indices, std::uint32_t count, bool test,
                                   void* sender, T7zGetStreamCallBack callback) {
  FExtractCallBack = callback;
  FExtractSender = sender;
  const TResetOnExit resetCallback(FExtractCallBack);
  const TResetOnExit resetSender(FExtractSender);
  Extract(indices, count, test);
}

void T7zInArchive::ExtractAllItems(bool test, void* sender, T7zGetStreamCallBack callback) {
  ExtractItemList(nullptr, kAllItems, test, sender, callback);
}

void T7zInArchive::ExtractToFolder(const std::wstring& path) {
  const bool separated = !path.empty() && (path.back() == L'\\' || path.back() == L'/');
  FExtractPath = separated ? path : path + L'\\';
  const TResetOnExit reset(FExtractPath);
  Extract(nullptr, kAllItems, false);
}

void T7zInArchive::SetPasswordCallback(void* sender, T7zPasswordCallback callback) {
  FPasswordSender = sender;
  FPasswordCallback = callback;
}

void T7zInArchive::SetPassword(const std::wstring& password) {
  FPassword = password;
  FPasswordIsDefined = !password.empty();
}

void T7zInArchive::SetProgressCallback(void* sender, T7zProgressCallback callback) {
  FProgressSender = sender;
  FProgressCallback = callback;
}

// Opening reports no progress.
HRESULT DORV_COM T7zInArchive::SetTotal(const std::uint64_t*, const std::uint64_t*) {
  return kOk;
}

HRESULT DORV_COM T7zInArchive::SetCompleted(const std::uint64_t*, const std::uint64_t*) {
  return kOk;
}

HRESULT DORV_COM T7zInArchive::SetTotal(std::uint64_t total) {
  if (FProgressCallback == nullptr) return kOk;
  try {
    return FProgressCallback(FProgressSender, true, static_cast<std::int64_t>(total));
  } catch (...) {
    return Fail(std::current_exception(), kAbort);
  }
}

HRESULT DORV_COM T7zInArchive::SetCompleted(const std::uint64_t* completeValue) {
  if (FProgressCallback == nullptr || completeValue == nullptr) return kOk;
  try {
    return FProgressCallback(FProgressSender, false, static_cast<std::int64_t>(*completeValue));
  } catch (...) {
    return Fail(std::current_exception(), kAbort);
  }
}

HRESULT DORV_COM T7zInArchive::GetStream(std::uint32_t index, ISequentialOutStream** outStream,
                                         std::int32_t askExtractMode) {
  if (outStream == nullptr) return kPointer;
  *outStream = nullptr;
  FCurrentIndex = index;
  if (askExtractMode != kAskModeExtract) return kOk;
  try {
    if (FStream != nullptr) {
      *outStream = NewOutStream(FStream, TStreamOwnership::soReference);
      return kOk;
    }
    if (FExtractCallBack != nullptr) return FExtractCallBack(FExtractSender, index, outStream);
    if (!FExtractPath.empty() && !IsItemFolder(index)) return ExtractItemToFolder(index, outStream);
    return kOk;
  } catch (...) {
    return Fail(std::current_exception(), kFail);
  }
}

HRESULT T7zInArchive::ExtractItemToFolder(std::uint32_t index, ISequentialOutStream** outStream) {
  const std::wstring itemPath = GetItemPath(index);
  if (!IsSafeItemPath(itemPath)) {
    const std::wstring message = FormatMessageText(
        L"Refused archive item \"%s\": its path leads outside the target folder", itemPath);
    return Fail(std::make_exception_ptr(E7zError(message)), kAccessDenied);
  }
  const std::wstring target = FExtractPath + itemPath;
  const std::wstring folder = target.substr(0, target.find_last_of(L"\\/"));
  if (const HRESULT result = MakeFolderChain(folder); result != kOk) {
    const std::wstring message = FileErrorText(L"Cannot create folder \"%s\".", folder, result);
    return Fail(std::make_exception_ptr(E7zError(message)), result);
  }
  std::unique_ptr<TByteStream> file;
  if (const HRESULT result = CreateFileForWriting(target, file); result != kOk) {
    const std::wstring message = FileErrorText(L"Cannot create file \"%s\".", target, result);
    return Fail(std::make_exception_ptr(E7zError(message)), result);
  }
  *outStream = NewOutStream(file.release(), TStreamOwnership::soOwned);
  return kOk;
}

HRESULT DORV_COM T7zInArchive::PrepareOperation(std::int32_t) {
  return kOk;
}

// A damaged item ends the extraction: its file must not pass as written.
HRESULT DORV_COM T7zInArchive::SetOperationResult(std::int32_t operationResult) {
  if (operationResult == 0) return kOk;
  try {
    const std::wstring message =
        FormatMessageText(L"Archive item \"%s\": ", GetItemPath(FCurrentIndex)) +
        OperationResultText(operationResult);
    return Fail(std::make_exception_ptr(E7zError(message)), kFail);
  } catch (...) {
    return Fail(std::current_exception(), kFail);
  }
}

HRESULT DORV_COM T7zInArchive::CryptoGetTextPassword(BSTR* password) {
  if (password == nullptr) return kPointer;
  *password = nullptr;
  try {
    if (FPasswordIsDefined) {
      *password = AllocString(FPassword);
      return *password != nullptr ? kOk : kOutOfMemory;
    }
    if (FPasswordCallback == nullptr) return kFalse;
    std::wstring given;
    const HRESULT result = FPasswordCallback(FPasswordSender, given);
    if (result != kOk) return result;
    *password = AllocString(given);
    if (*password == nullptr) return kOutOfMemory;
    FPassword = std::move(given);
    FPasswordIsDefined = true;
    return kOk;
  } catch (...) {
    return Fail(std::current_exception(), kAbort);
  }
}

HRESULT DORV_COM T7zInArchive::GetProperty(std::uint32_t, TPropVariant*) {
  return kOk;
}

HRESULT DORV_COM T7zInArchive::GetStream(const wchar_t*, IInStream** inStream) {
  if (inStream != nullptr) *inStream = nullptr;
  return kOk;
}

HRESULT DORV_COM T7zInArchive::SetSubArchiveName(const wchar_t* name) {
  try {
    FSubArchiveMode = true;
    FSubArchiveName = name != nullptr ? name : L"";
    return kOk;
  } catch (...) {
    return Fail(std::current_exception(), kOutOfMemory);
  }
}

TComPtr<I7zInArchive> CreateInArchiveObject(const TGuid& classId, const std::wstring& libraryPath) {
  TComPtr<I7zInArchive> archive(new T7zInArchive(libraryPath));
  archive->SetClassID(classId);
  return archive;
}

}  // namespace dorv
