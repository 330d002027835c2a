#pragma once
// What the payload tests share: the archives made for them, the engine library, scratch folders
// on the real file system and resources read from files.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result_codes.h"
#include "platform/host.h"

namespace dorv::test {

// Program paths (backslashes joined onto the platform's own form).
std::wstring Join(std::wstring_view folder, std::wstring_view name);
std::wstring ArchivePath(std::wstring_view name);
// The folder an archive was made from (src/<name> next to the archives).
std::wstring SourcePath(std::wstring_view name);
std::wstring EngineLibrary();
std::wstring LibraryWithoutCreateObject();
std::wstring LibraryWithoutHandlerProperty();

// Platform parts.
bool IsLibraryLoaded(const std::wstring& path);
IFileSystem& DiskFiles();

// A fresh folder below the system's temporary folder, deleted with everything in it at the end.
class TScratchFolder {
 public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  const std::wstring& Path() const { return FPath; }
  std::wstring operator/(std::wstring_view name) const { return Join(FPath, name); }

 private:
  std::wstring FPath;
};

bool PathExists(const std::wstring& path);
std::string ReadBytes(const std::wstring& path);
// Creates the missing parent folders first.
void WriteBytes(const std::wstring& path, std::string_view bytes);
// Every file below the folder: its relative path with "/" separators, and its content.
std::map<std::string, std::string> FileTree(const std::wstring& folder);

// Resources read from files, saved by copying.
class TFileResources final : public IResources {
 public:
  void Add(const std::wstring& type, const std::wstring& name, const std::wstring& file);
  std::span<const std::byte> Find(const std::wstring& type,
                                  const std::wstring& name) const override;
  bool SaveResourceToFile(const std::wstring& type, const std::wstring& name,
                          const std::wstring& file) override;
  std::vector<std::wstring> Saved;  // "type/name -> file" of every save

 private:
  std::map<std::wstring, std::vector<std::byte>> FItems;
};

// Records the progress calls of the engine; the engine may make them from threads of its own.
// The sender is the log; calls without a sender go to NoSender().
class TProgressLog {
 public:
  static TProgressLog& NoSender();
  struct TCall {
    void* Sender;
    bool Total;
    std::int64_t Value;
  };
  static HRESULT Record(void* sender, bool total, std::int64_t value);
  std::vector<TCall> Calls() const;
  HRESULT AnswerOnTotal = kOk;

 private:
  mutable std::mutex FLock;
  std::vector<TCall> FCalls;
};

}  // namespace dorv::test
