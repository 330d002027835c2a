/*
 * Helpers the payload tests share: fixture paths, scratch folders, byte-level file access, an
 * in-memory resource table and a progress recorder. Program paths are built with backslashes by
 * Join and turned into platform paths by NativePath only when the disk is touched. TFileResources
 * reads whole files into memory on Add and answers Find and SaveResourceToFile from that map.
 * TProgressLog is the callback target the engine reports to, guarded by a mutex because calls may
 * come from other threads.
 */
#include "tests/unit/payload/payload_test_support.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/native_files.h"
#include "payload_fixtures.h"
#include "platform/text.h"

namespace dorv::test {
namespace fs = std::filesystem;
namespace {

// Opened at the end (ios::ate), so tellg gives the file size used to size the buffer before
// rewinding and reading it whole.
std::string ReadNative(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace

// Always joins with a backslash, whatever the platform; e.g. Join(L"a", L"b.7z") gives L"a\\b.7z".
std::wstring Join(std::wstring_view folder, std::wstring_view name) {
  return std::wstring(folder) + L"\\" + std::wstring(name);
}

std::wstring ArchivePath(std::wstring_view name) {
  return Join(DORV_TEST_ARCHIVES, name);
}
std::wstring SourcePath(std::wstring_view name) {
  return Join(Join(DORV_TEST_ARCHIVES, L"src"), name);
}
// These return the configured DORV_TEST_* paths unchanged.
std::wstring EngineLibrary() {
  return DORV_TEST_ENGINE;
}
std::wstring LibraryWithoutCreateObject() {
  return DORV_TEST_NO_CREATE_OBJECT;
}
std::wstring LibraryWithoutHandlerProperty() {
  return DORV_TEST_NO_HANDLER_PROPERTY;
}

// The seed mixes random_device with the clock so that concurrent test runs pick different folder
// names.
TScratchFolder::TScratchFolder() {
  std::mt19937_64 random(
      std::random_device{}() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::path folder = fs::temp_directory_path() / ("dorv-payload-" + std::to_string(random()));
  fs::create_directories(folder);
  FPath = folder.make_preferred().wstring();
}

// Errors are swallowed so the destructor never throws; a folder that cannot be removed is left
// behind.
TScratchFolder::~TScratchFolder() {
  std::error_code ignored;
  fs::remove_all(NativePath(FPath), ignored);
}

bool PathExists(const std::wstring& path) {
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link still counts as existing.
  return fs::exists(fs::symlink_status(NativePath(path), ignored));
}

std::string ReadBytes(const std::wstring& path) {
  return ReadNative(NativePath(path));
}

void WriteBytes(const std::wstring& path, std::string_view bytes) {
  const fs::path native = NativePath(path);
  // Missing parents are created first; create_directories throws if that fails.
  fs::create_directories(native.parent_path());
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The check after writing also catches a stream that never opened.
  if (!out) throw std::runtime_error("cannot write " + native.string());
}

std::map<std::string, std::string> FileTree(const std::wstring& folder) {
  std::map<std::string, std::string> tree;
  const fs::path root = NativePath(folder);
  // An absent folder yields an empty map, which lets tests compare against a root that was never
  // created.
  if (!fs::exists(root)) return tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Folders are skipped, so empty folders leave no trace in the map.
    if (!entry.is_regular_file()) continue;
    // generic_u8string gives "/" separators whatever the platform, e.g. "VB6/planted.dll"; its
    // bytes are copied into a std::string key.
    const std::u8string relative = entry.path().lexically_relative(root).generic_u8string();
    tree[std::string(relative.begin(), relative.end())] = ReadNative(entry.path());
  }
  return tree;
}

void TFileResources::Add(const std::wstring& type, const std::wstring& name,
                         const std::wstring& file) {
  const std::string bytes = ReadBytes(file);
  const auto* first = reinterpret_cast<const std::byte*>(bytes.data());
  // Keys are uppercased in ASCII, so ("kun", "7z") and ("KUN", "7Z") share the key "KUN/7Z";
  // adding the same pair again replaces the bytes.
  FItems[UpperAscii(type) + L"/" + UpperAscii(name)].assign(first, first + bytes.size());
}

std::span<const std::byte> TFileResources::Find(const std::wstring& type,
                                                const std::wstring& name) const {
  const auto it = FItems.find(UpperAscii(type) + L"/" + UpperAscii(name));
  // An unknown pair gives an empty span.
  if (it == FItems.end()) return {};
  return it->second;
}

bool TFileResources::SaveResourceToFile(const std::wstring& type, const std::wstring& name,
                                        const std::wstring& file) {
  // The request is logged before the lookup with its given case, so failed saves are listed too.
  Saved.push_back(type + L"/" + name + L" -> " + file);
  const auto it = FItems.find(UpperAscii(type) + L"/" + UpperAscii(name));
  if (it == FItems.end()) return false;
  // No parent folders are created here; a missing folder makes the stream fail and the result
  // false.
  std::ofstream out(NativePath(file), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(it->second.data()),
            static_cast<std::streamsize>(it->second.size()));
  return static_cast<bool>(out);
}

// A function-local static shared by every call without a sender; it lives across tests, so its
// records accumulate.
TProgressLog& TProgressLog::NoSender() {
  static TProgressLog log;
  return log;
}

HRESULT TProgressLog::Record(void* sender, bool total, std::int64_t value) {
  // A non-null sender must point at a TProgressLog.
  TProgressLog& log = sender != nullptr ? *static_cast<TProgressLog*>(sender) : NoSender();
  const std::lock_guard lock(log.FLock);
  log.FCalls.push_back({sender, total, value});
  // Only total reports get AnswerOnTotal; other reports always answer kOk.
  return total ? log.AnswerOnTotal : kOk;
}

// Returns a copy taken under the lock, so callers can read it while the engine still reports.
std::vector<TProgressLog::TCall> TProgressLog::Calls() const {
  const std::lock_guard lock(FLock);
  return FCalls;
}

}  // namespace dorv::test
