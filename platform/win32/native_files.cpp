/*
 * Gives the program byte streams over Win32 file handles and creates folder chains. OpenStream
 * opens a handle with CreateFileW and hands it to a TFileStream, which owns and closes it. The two
 * public openers differ only in access, sharing and disposition. Failures come back as HRESULTs
 * built from the thread's last system error.
 */
#include "platform/native_files.h"

#include <windows.h>

#include "platform/folder_tree.h"

namespace dorv {
namespace {

// Must run straight after the failing call, before anything else can overwrite the last error.
HRESULT LastError() {
  return ResultFromSystemError(GetLastError());
}

class TFileStream final : public TByteStream {
 public:
  // Takes ownership of the handle; copying is deleted so the handle is closed only once.
  explicit TFileStream(HANDLE handle) : FHandle(handle) {}
  ~TFileStream() override { CloseHandle(FHandle); }
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  HRESULT Read(void* buffer, std::uint32_t size, std::uint32_t& read) override {
    DWORD done = 0;
    const BOOL ok = ReadFile(FHandle, buffer, size, &done, nullptr);
    // The count is passed back even on failure. At end of file ReadFile succeeds with zero bytes,
    // so 0 with kOk means nothing is left to read.
    read = done;
    return ok ? kOk : LastError();
  }

  HRESULT Write(const void* buffer, std::uint32_t size, std::uint32_t& written) override {
    DWORD done = 0;
    const BOOL ok = WriteFile(FHandle, buffer, size, &done, nullptr);
    written = done;
    if (!ok) return LastError();
    // A short write without an error code still leaves data unwritten.
    return done == size ? kOk : ResultFromSystemError(ERROR_WRITE_FAULT);
  }

  HRESULT Seek(std::int64_t offset, TSeekOrigin origin, std::uint64_t& position) override {
    DWORD method;
    switch (origin) {
      case TSeekOrigin::Begin:
        method = FILE_BEGIN;
        break;
      case TSeekOrigin::Current:
        method = FILE_CURRENT;
        break;
      case TSeekOrigin::End:
        method = FILE_END;
        break;
      default:
        return kInvalidFunction;
    }
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER result;
    if (!SetFilePointerEx(FHandle, distance, &result, method)) return LastError();
    position = static_cast<std::uint64_t>(result.QuadPart);
    return kOk;
  }

  HRESULT GetSize(std::uint64_t& size) override {
    LARGE_INTEGER result;
    if (!GetFileSizeEx(FHandle, &result)) return LastError();
    size = static_cast<std::uint64_t>(result.QuadPart);
    return kOk;
  }

  HRESULT SetSize(std::uint64_t size) override {
    std::uint64_t position = 0;
    // The current position is saved, the end is set at the new size and the position is restored,
    // so callers keep their place. At position 100, SetSize(40) truncates and then seeks back to
    // 100.
    if (const HRESULT r = Seek(0, TSeekOrigin::Current, position); r != kOk) return r;
    std::uint64_t ignored = 0;
    if (const HRESULT r = Seek(static_cast<std::int64_t>(size), TSeekOrigin::Begin, ignored);
        r != kOk) {
      return r;
    }
    const HRESULT result = SetEndOfFile(FHandle) ? kOk : LastError();
    Seek(static_cast<std::int64_t>(position), TSeekOrigin::Begin, ignored);
    return result;
  }

 private:
  HANDLE FHandle;
};

HRESULT OpenStream(const std::wstring& path, DWORD access, DWORD share, DWORD disposition,
                   std::unique_ptr<TByteStream>& stream) {
  HANDLE handle = CreateFileW(path.c_str(), access, share, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastError();
  stream = std::make_unique<TFileStream>(handle);
  return kOk;
}

}  // namespace

std::filesystem::path NativePath(std::wstring_view path) {
  return std::filesystem::path(path);
}

HRESULT OpenFileForReading(const std::wstring& path, std::unique_ptr<TByteStream>& stream) {
  return OpenStream(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    OPEN_EXISTING, stream);
}

HRESULT CreateFileForWriting(const std::wstring& path, std::unique_ptr<TByteStream>& stream) {
  // No sharing while open, and CREATE_ALWAYS truncates an existing file to zero length.
  return OpenStream(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, stream);
}

HRESULT MakeFolderChain(const std::wstring& folder) {
  const std::wstring path = WithoutTrailingSeparators(folder);
  if (path.empty()) return ResultFromSystemError(ERROR_PATH_NOT_FOUND);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // An existing entry ends the walk: a folder is success, while a file in the way gives
  // ERROR_DIRECTORY.
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? kOk
                                                        : ResultFromSystemError(ERROR_DIRECTORY);
  }
  // Parents are made first. For C:\a\b the last separator follows a, so C:\a is made first; in
  // C:\a the separator follows the colon, so the recursion stops there. A separator at index 0 or
  // after a backslash stops it too.
  const std::size_t slash = path.find_last_of(L"\\/");
  // Stop at a drive ("C:") or the share of a UNC path: they are never created.
  if (slash != std::wstring::npos && slash > 0 && path[slash - 1] != L':' &&
      path[slash - 1] != L'\\') {
    if (const HRESULT r = MakeFolderChain(path.substr(0, slash)); r != kOk) return r;
  }
  // Accepting ERROR_ALREADY_EXISTS covers a folder that appeared after the attribute check.
  if (CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return kOk;
  return LastError();
}

}  // namespace dorv
