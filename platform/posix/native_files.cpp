/*
 * Implements the streams and folder helpers of native_files.h on POSIX with raw descriptors.
 * OpenStream maps the program path through NativePath, opens it close-on-exec and wraps the
 * descriptor in a TFileStream, which owns it and closes it when destroyed. Each failing system
 * call turns errno into the engine's result form through LastError.
 */
#include "platform/native_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/text.h"

namespace dorv {
namespace {

// Must run straight after the failing call, before anything else can change errno; an errno of 0
// gives kFail.
HRESULT LastError() {
  return ResultFromSystemError(static_cast<std::uint32_t>(errno));
}

class TFileStream final : public TByteStream {
 public:
  explicit TFileStream(int descriptor) : FDescriptor(descriptor) {}
  ~TFileStream() override { close(FDescriptor); }
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  HRESULT Read(void* buffer, std::uint32_t size, std::uint32_t& read) override {
    read = 0;
    ssize_t done;
    // A read interrupted by a signal before any byte arrives is retried; a short read is returned
    // as it is, and 0 bytes read means end of file.
    do {
      done = ::read(FDescriptor, buffer, size);
    } while (done < 0 && errno == EINTR);
    if (done < 0) return LastError();
    read = static_cast<std::uint32_t>(done);
    return kOk;
  }

  HRESULT Write(const void* buffer, std::uint32_t size, std::uint32_t& written) override {
    written = 0;
    const auto* bytes = static_cast<const char*>(buffer);
    // Loops because write may take only part of the buffer; on a failure `written` keeps the count
    // already written.
    while (written < size) {
      const ssize_t done = ::write(FDescriptor, bytes + written, size - written);
      if (done < 0 && errno == EINTR) continue;
      if (done < 0) return LastError();
      written += static_cast<std::uint32_t>(done);
    }
    return kOk;
  }

  HRESULT Seek(std::int64_t offset, TSeekOrigin origin, std::uint64_t& position) override {
    int whence;
    switch (origin) {
      case TSeekOrigin::Begin:
        whence = SEEK_SET;
        break;
      case TSeekOrigin::Current:
        whence = SEEK_CUR;
        break;
      case TSeekOrigin::End:
        whence = SEEK_END;
        break;
      default:
        return kInvalidFunction;
    }
    const off_t result = lseek(FDescriptor, offset, whence);
    if (result < 0) return LastError();
    position = static_cast<std::uint64_t>(result);
    return kOk;
  }

  HRESULT GetSize(std::uint64_t& size) override {
    struct stat info {};
    if (fstat(FDescriptor, &info) != 0) return LastError();
    size = static_cast<std::uint64_t>(info.st_size);
    return kOk;
  }

  HRESULT SetSize(std::uint64_t size) override {
    if (ftruncate(FDescriptor, static_cast<off_t>(size)) != 0) return LastError();
    return kOk;
  }

 private:
  int FDescriptor;
};

HRESULT OpenStream(const std::wstring& path, int flags, std::unique_ptr<TByteStream>& stream) {
  const std::string native = NativePath(path).string();
  int descriptor;
  do {
    // The 0644 mode applies only when O_CREAT makes a new file, and the process umask still
    // narrows it.
    descriptor = open(native.c_str(), flags | O_CLOEXEC, 0644);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return LastError();
  stream = std::make_unique<TFileStream>(descriptor);
  return kOk;
}

}  // namespace

std::filesystem::path NativePath(std::wstring_view path) {
  std::string native = ToUtf8(path);
  // Example: L"a\\b.txt" becomes "a/b.txt".
  std::replace(native.begin(), native.end(), '\\', '/');
  return std::filesystem::path(native);
}

HRESULT OpenFileForReading(const std::wstring& path, std::unique_ptr<TByteStream>& stream) {
  return OpenStream(path, O_RDONLY, stream);
}

HRESULT CreateFileForWriting(const std::wstring& path, std::unique_ptr<TByteStream>& stream) {
  return OpenStream(path, O_RDWR | O_CREAT | O_TRUNC, stream);
}

HRESULT MakeFolderChain(const std::wstring& folder) {
  std::error_code error;
  std::filesystem::create_directories(NativePath(folder), error);
  // error.value() is the errno number here, mapped the same way as in LastError.
  if (error) return ResultFromSystemError(static_cast<std::uint32_t>(error.value()));
  return kOk;
}

}  // namespace dorv
