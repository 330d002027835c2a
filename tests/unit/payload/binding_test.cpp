// The engine binding against the real engine library and archives made by 7zz.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "payload/e7z_error.h"
#include "payload/engine_ids.h"
#include "payload/in_archive.h"
#include "payload/stream_adapter.h"
#include "payload/unpack_payload.h"
#include "platform/module_library.h"
#include "platform/text.h"
#include "tests/unit/payload/payload_test_support.h"

namespace dorv {
namespace {

using test::ArchivePath;
using test::FileTree;
using test::TProgressLog;
using test::TScratchFolder;

// A growable stream in memory, or one whose writes fail with a given code.
class TBufferStream final : public TByteStream {
 public:
  // writeFailure defaults to kOk, which makes a plain in-memory sink.
  explicit TBufferStream(HRESULT writeFailure = kOk) : FWriteFailure(writeFailure) {}
  // Reports zero bytes: the binding only writes to these streams.
  HRESULT Read(void*, std::uint32_t, std::uint32_t& read) override {
    read = 0;
    return kOk;
  }
  // written is zeroed before the failure check, so a failing write reports that no bytes were
  // taken.
  HRESULT Write(const void* buffer, std::uint32_t size, std::uint32_t& written) override {
    written = 0;
    if (FWriteFailure != kOk) return FWriteFailure;
    const auto* bytes = static_cast<const char*>(buffer);
    Bytes.insert(Bytes.end(), bytes, bytes + size);
    written = size;
    return kOk;
  }
  // Ignores offset and origin and reports the end as the position. SetSize can still cut Bytes
  // short or pad it with zero bytes.
  HRESULT Seek(std::int64_t, TSeekOrigin, std::uint64_t& position) override {
    position = Bytes.size();
    return kOk;
  }
  HRESULT GetSize(std::uint64_t& size) override {
    size = Bytes.size();
    return kOk;
  }
  HRESULT SetSize(std::uint64_t size) override {
    Bytes.resize(static_cast<std::size_t>(size));
    return kOk;
  }
  // Public so tests can compare extracted content directly.
  std::string Bytes;

 private:
  HRESULT FWriteFailure;
};

// Returns the message of the E7zError the action throws. If the action returns normally, it
// records a failure and returns an empty string. Exceptions of other types pass out of the test.
std::wstring Message(const std::function<void()>& action) {
  try {
    action();
  } catch (const E7zError& error) {
    return error.Message();
  }
  ADD_FAILURE() << "no E7zError was raised";
  return {};
}

// Each call creates a fresh 7z reader from the test engine library and sets the password before
// opening. The open fails without the right password. Failures surface as E7zError.
TComPtr<I7zInArchive> OpenArchive(const std::wstring& name,
                                  const std::wstring& password = kPayloadPassword) {
  TComPtr<I7zInArchive> archive = CreateInArchiveObject(kClsid7zFormat, test::EngineLibrary());
  archive->SetPassword(password);
  archive->OpenFromFile(ArchivePath(name));
  return archive;
}

// Item paths with "/" whichever separator the engine reports.
std::string Portable(const std::wstring& path) {
  // UTF-8 so the result compares with the std::string keys that FileTree produces.
  std::string text = ToUtf8(path);
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// A linear search by portable path. When the path is absent it records a failure and returns 0, so
// the test carries on against item 0.
std::uint32_t IndexOf(I7zInArchive& archive, const std::string& path) {
  for (std::uint32_t i = 0; i < archive.GetItemCount(); ++i) {
    if (Portable(archive.GetItemPath(i)) == path) return i;
  }
  ADD_FAILURE() << "no item " << path;
  return 0;
}

// The byte count of all file contents, which the progress test expects as the extraction total.
std::uint64_t TotalSize(const std::map<std::string, std::string>& tree) {
  return std::accumulate(
      tree.begin(), tree.end(), std::uint64_t{0},
      [](std::uint64_t sum, const auto& file) { return sum + file.second.size(); });
}

// QueryInterface fills result through Put. A failed query records a test failure and returns an
// empty pointer.
template <class T>
TComPtr<T> Query(I7zInArchive& object, const TGuid& iid) {
  TComPtr<T> result;
  EXPECT_EQ(object.QueryInterface(iid, reinterpret_cast<void**>(result.Put())), kOk);
  return result;
}

// Each kind of load failure has its own message: a missing file, a library without CreateObject,
// and one without the handler property. After each failure the library must not remain loaded.
TEST(EngineLibrary, LoadFailuresRaiseTheirMessagesAndLeaveNoModuleLoaded) {
  TScratchFolder scratch;
  const std::wstring missing = scratch / L"missing.dll";
  struct TCase {
    std::wstring Path;
    std::wstring Expected;
  };
  const TCase cases[] = {
      {missing, L"Error loading library " + missing},
      {test::LibraryWithoutCreateObject(),
       test::LibraryWithoutCreateObject() + L" is not a 7z library"},
      {test::LibraryWithoutHandlerProperty(),
       test::LibraryWithoutHandlerProperty() + L" is not a Format library"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.Path));
    EXPECT_EQ(Message([&] { CreateInArchiveObject(kClsid7zFormat, c.Path); }), c.Expected);
    EXPECT_FALSE(test::IsLibraryLoaded(c.Path));
  }
}

// The reader holds the module: it is loaded while the reader exists and unloaded once the last
// reference goes at the end of the inner block. A new reader reports an empty class ID until
// SetClassID is called.
TEST(EngineLibrary, ReaderLoadsTheLibraryAndUnloadsItWhenReleased) {
  TScratchFolder scratch;
  // A copy of its own, so that nothing else in the process holds the same module.
  const std::wstring library = scratch / L"engine.lib";
  test::WriteBytes(library, test::ReadBytes(test::EngineLibrary()));
  {
    TComPtr<T7zInArchive> reader(new T7zInArchive(library));
    EXPECT_TRUE(test::IsLibraryLoaded(library));
    EXPECT_EQ(reader->Name(), L"7z");
    EXPECT_EQ(reader->Extension(), L"7z");
    EXPECT_EQ(reader->GetClassID(), TGuid{});
    reader->SetClassID(kClsid7zFormat);
    EXPECT_EQ(reader->GetClassID(), kClsid7zFormat);
    reader->SetPassword(kPayloadPassword);
    reader->OpenFromFile(ArchivePath(L"nested.7z"));
    EXPECT_GT(reader->GetItemCount(), 0u);
  }
  EXPECT_FALSE(test::IsLibraryLoaded(library));
}

// Folder items are listed along with files. The five folders, including the empty one, appear once
// sorted, and each file's size equals its source content length.
TEST(Binding, ListsTheItemsOfAnOpenArchive) {
  const auto tree = FileTree(test::SourcePath(L"nested"));
  const TComPtr<I7zInArchive> archive = OpenArchive(L"nested.7z");
  std::map<std::string, std::uint64_t> files;
  std::vector<std::string> folders;
  for (std::uint32_t i = 0; i < archive->GetItemCount(); ++i) {
    const std::string path = Portable(archive->GetItemPath(i));
    if (archive->IsItemFolder(i)) {
      folders.push_back(path);
    } else {
      files[path] = archive->GetItemSize(i);
    }
  }
  std::map<std::string, std::uint64_t> expected;
  for (const auto& [path, content] : tree) expected[path] = content.size();
  EXPECT_EQ(files, expected);
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (std::vector<std::string>{"a", "a/b", "a/b/c", "bin", "empty"}));
}

// Each pass uses a new scratch folder, so both spellings of the output path are checked from an
// empty start.
TEST(Binding, ExtractsNestedItemsToTheSamePlaceWithOrWithoutTrailingSeparator) {
  const auto expected = FileTree(test::SourcePath(L"nested"));
  for (const wchar_t* suffix : {L"", L"\\"}) {
    SCOPED_TRACE(ToUtf8(suffix));
    TScratchFolder scratch;
    const std::wstring out = scratch / L"out";
    OpenArchive(L"nested.7z")->ExtractToFolder(out + suffix);
    EXPECT_EQ(FileTree(out), expected);
    // Folder items get no folder of their own.
    EXPECT_FALSE(test::PathExists(out + L"\\empty"));
  }
}

// The longer top.txt ends with exactly the archive's content, with no tail of the old text.
// unrelated.txt, which is not in the archive, is left as it was.
TEST(Binding, ReplacesAnExistingFile) {
  TScratchFolder scratch;
  const std::wstring out = scratch / L"out";
  test::WriteBytes(out + L"\\top.txt", "an older and much longer content");
  test::WriteBytes(out + L"\\unrelated.txt", "stays");
  OpenArchive(L"nested.7z")->ExtractToFolder(out);
  EXPECT_EQ(test::ReadBytes(out + L"\\top.txt"), "top\n");
  EXPECT_EQ(test::ReadBytes(out + L"\\unrelated.txt"), "stays");
}

// Not even the output folder is created when only a folder item is extracted.
TEST(Binding, AnArchiveHoldingOnlyAnEmptyFolderCreatesNothing) {
  TScratchFolder scratch;
  const std::wstring out = scratch / L"out";
  OpenArchive(L"empty-folder.7z")->ExtractToFolder(out);
  EXPECT_FALSE(test::PathExists(out));
}

// A wrong password and an empty password both make the open throw with some message.
TEST(Binding, OpenFailsWithoutTheRightPassword) {
  for (const wchar_t* password : {L"quden483", L""}) {
    SCOPED_TRACE(ToUtf8(password));
    TComPtr<I7zInArchive> archive = CreateInArchiveObject(kClsid7zFormat, test::EngineLibrary());
    archive->SetPassword(password);
    EXPECT_FALSE(Message([&] { archive->OpenFromFile(ArchivePath(L"nested.7z")); }).empty());
  }
}

// With an empty password and no callback, the password interface answers kFalse and leaves the
// BSTR null.
TEST(Binding, EmptyPasswordWithoutCallbackAnswersTheEngineWithSFalse) {
  TComPtr<T7zInArchive> reader(new T7zInArchive(test::EngineLibrary()));
  reader->SetPassword(L"");
  auto crypto = Query<ICryptoGetTextPassword>(*reader, kIidICryptoGetTextPassword);
  BSTR password = nullptr;
  EXPECT_EQ(crypto->CryptoGetTextPassword(&password), kFalse);
  EXPECT_EQ(password, nullptr);
}

// The password leaves as a BSTR. TakeString turns it back into a wstring for the comparison.
TEST(Binding, PasswordGoesToTheEngineAsItsOwnString) {
  TComPtr<T7zInArchive> reader(new T7zInArchive(test::EngineLibrary()));
  reader->SetPassword(kPayloadPassword);
  auto crypto = Query<ICryptoGetTextPassword>(*reader, kIidICryptoGetTextPassword);
  BSTR password = nullptr;
  ASSERT_EQ(crypto->CryptoGetTextPassword(&password), kOk);
  // Freed with the engine's own SysFreeString; a mismatched allocator shows under the sanitizer.
  EXPECT_EQ(reader->TakeString(password), kPayloadPassword);
}

// Stub callback: it counts the calls, fills in kPayloadPassword and returns Answer. A test can
// therefore make the callback fail after a password has been supplied.
struct TPasswordSource {
  int Asked = 0;
  HRESULT Answer = kOk;
  static HRESULT Give(void* sender, std::wstring& password) {
    auto& source = *static_cast<TPasswordSource*>(sender);
    ++source.Asked;
    password = kPayloadPassword;
    return source.Answer;
  }
};

// One request serves both the open and the extraction. The matching tree shows the password
// reached the engine.
TEST(Binding, PasswordCallbackIsAskedAtMostOnce) {
  TPasswordSource source;
  TComPtr<T7zInArchive> reader(new T7zInArchive(test::EngineLibrary()));
  reader->SetClassID(kClsid7zFormat);
  reader->SetPasswordCallback(&source, &TPasswordSource::Give);
  reader->OpenFromFile(ArchivePath(L"nested.7z"));
  TScratchFolder scratch;
  reader->ExtractToFolder(scratch / L"out");
  EXPECT_EQ(source.Asked, 1);
  EXPECT_EQ(FileTree(scratch / L"out"), FileTree(test::SourcePath(L"nested")));
}

// A non-kOk answer fails the open with that code's system text, although a password was filled in.
TEST(Binding, PasswordCallbackFailureFailsTheOpen) {
  TPasswordSource source;
  source.Answer = kAbort;
  TComPtr<T7zInArchive> reader(new T7zInArchive(test::EngineLibrary()));
  reader->SetClassID(kClsid7zFormat);
  reader->SetPasswordCallback(&source, &TPasswordSource::Give);
  EXPECT_EQ(Message([&] { reader->OpenFromFile(ArchivePath(L"nested.7z")); }),
            SystemErrorText(kAbort));
  EXPECT_EQ(source.Asked, 1);
}

// Expected order: one total call carrying the byte sum of the unpacked files, then completed
// values that never decrease and end exactly at that total. Each call passes the registered sender
// back.
TEST(Binding, ProgressReportsTheTotalFirstThenCompletedValuesUpToIt) {
  TProgressLog log;
  TScratchFolder scratch;
  TComPtr<I7zInArchive> archive = OpenArchive(L"nested.7z");
  archive->SetProgressCallback(&log, &TProgressLog::Record);
  archive->ExtractToFolder(scratch / L"out");

  const auto calls = log.Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_TRUE(calls.front().Total);
  // Units are bytes of the unpacked files.
  const auto total = static_cast<std::int64_t>(TotalSize(FileTree(test::SourcePath(L"nested"))));
  EXPECT_EQ(calls.front().Value, total);
  std::int64_t last = 0;
  for (std::size_t i = 1; i < calls.size(); ++i) {
    EXPECT_FALSE(calls[i].Total);
    EXPECT_EQ(calls[i].Sender, &log);
    EXPECT_GE(calls[i].Value, last);
    last = calls[i].Value;
  }
  EXPECT_EQ(last, total);
}

// kAbort returned from the total report stops the extraction before any file is written. The
// code's system text becomes the error, and no further progress calls arrive.
TEST(Binding, ProgressCallbackResultStopsTheExtraction) {
  TProgressLog log;
  log.AnswerOnTotal = kAbort;
  TScratchFolder scratch;
  TComPtr<I7zInArchive> archive = OpenArchive(L"nested.7z");
  archive->SetProgressCallback(&log, &TProgressLog::Record);
  EXPECT_EQ(Message([&] { archive->ExtractToFolder(scratch / L"out"); }), SystemErrorText(kAbort));
  EXPECT_TRUE(FileTree(scratch / L"out").empty());
  EXPECT_EQ(log.Calls().size(), 1u);
}

// Without a callback, SetTotal and SetCompleted still return kOk. With one, SetCompleted(nullptr)
// is not passed on. The value 0x1'2345'6789 needs more than 32 bits and must reach the callback
// unchanged through IProgress.
TEST(Binding, ProgressCallsWithoutValueOrCallbackAnswerZero) {
  TComPtr<T7zInArchive> reader(new T7zInArchive(test::EngineLibrary()));
  auto progress = Query<IArchiveExtractCallback>(*reader, kIidIArchiveExtractCallback);
  const std::uint64_t value = 7;
  EXPECT_EQ(progress->SetTotal(10), kOk);
  EXPECT_EQ(progress->SetCompleted(&value), kOk);

  TProgressLog log;
  reader->SetProgressCallback(&log, &TProgressLog::Record);
  EXPECT_EQ(progress->SetCompleted(nullptr), kOk);
  EXPECT_TRUE(log.Calls().empty());
  // The engine's view of the same object through IProgress.
  auto plain = Query<IProgress>(*reader, kIidIProgress);
  const std::uint64_t large = 0x1'2345'6789ull;
  EXPECT_EQ(plain->SetTotal(large), kOk);
  EXPECT_EQ(plain->SetCompleted(&value), kOk);
  const auto calls = log.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].Total);
  EXPECT_EQ(calls[0].Value, 0x1'2345'6789ll);
  EXPECT_FALSE(calls[1].Total);
  EXPECT_EQ(calls[1].Value, 7);
}

// Only the prefix, Archive item and an opening quote, is checked. The item name follows it.
TEST(Binding, DamagedItemEndsTheExtractionNamingIt) {
  TScratchFolder scratch;
  TComPtr<I7zInArchive> archive = OpenArchive(L"damaged.7z");
  const std::wstring message = Message([&] { archive->ExtractToFolder(scratch / L"out"); });
  EXPECT_EQ(message.rfind(L"Archive item \"", 0), 0u) << ToUtf8(message);
}

// The stream's write failure becomes the error, shown as that code's system text.
TEST(Binding, FailedWriteEndsTheExtractionWithItsCode) {
  const HRESULT diskFull = ResultFromSystemError(28);
  TBufferStream failing(diskFull);
  TComPtr<I7zInArchive> archive = OpenArchive(L"nested.7z");
  const std::uint32_t index = IndexOf(*archive, "a/mid.txt");
  EXPECT_EQ(Message([&] { archive->ExtractItemToStream(index, failing, false); }),
            SystemErrorText(diskFull));
}

// Three ways to reach caller streams: one item into one stream, every item through a per-item
// sink, and a one-entry item list. Passing true as the third argument leaves the stream empty.
TEST(Binding, ExtractsItemsIntoTheCallersStreams) {
  const auto tree = FileTree(test::SourcePath(L"nested"));
  TComPtr<I7zInArchive> archive = OpenArchive(L"nested.7z");
  const std::uint32_t index = IndexOf(*archive, "a/mid.txt");

  TBufferStream one;
  archive->ExtractItemToStream(index, one, false);
  EXPECT_EQ(one.Bytes, tree.at("a/mid.txt"));
  TBufferStream tested;
  archive->ExtractItemToStream(index, tested, true);
  EXPECT_TRUE(tested.Bytes.empty());

  struct TSink {
    std::map<std::uint32_t, TBufferStream> Streams;
    // Wraps the item's buffer in a T7zStream with soReference. It adds the reference the out
    // parameter carries and hands the stream out as an IOutStream. The map keeps the buffers
    // alive.
    static HRESULT Give(void* sender, std::uint32_t item, ISequentialOutStream** out) {
      auto* adapter =
          new T7zStream(&static_cast<TSink*>(sender)->Streams[item], TStreamOwnership::soReference);
      adapter->AddRef();
      *out = static_cast<IOutStream*>(adapter);
      return kOk;
    }
  } sink;
  archive->ExtractAllItems(false, &sink, &TSink::Give);
  std::map<std::string, std::string> extracted;
  // Folder items may receive streams too. Only file items are compared with the tree.
  for (auto& [item, stream] : sink.Streams) {
    if (!archive->IsItemFolder(item))
      extracted[Portable(archive->GetItemPath(item))] = stream.Bytes;
  }
  EXPECT_EQ(extracted, tree);

  TSink chosen;
  const std::uint32_t list[] = {index};
  // Only the listed index asks the sink for a stream.
  archive->ExtractItemList(list, 1, false, &chosen, &TSink::Give);
  ASSERT_EQ(chosen.Streams.size(), 1u);
  EXPECT_EQ(chosen.Streams.at(index).Bytes, tree.at("a/mid.txt"));
}

// The failed open's message starts with Cannot open file and the quoted path. After that failure,
// and again after Close, calls that need an open archive raise No archive is open.
TEST(Binding, OperationsNeedAnOpenArchive) {
  TScratchFolder scratch;
  const std::wstring missing = scratch / L"missing.7z";
  TComPtr<I7zInArchive> archive = CreateInArchiveObject(kClsid7zFormat, test::EngineLibrary());
  const std::wstring message = Message([&] { archive->OpenFromFile(missing); });
  EXPECT_EQ(message.rfind(L"Cannot open file \"" + missing + L"\".", 0), 0u) << ToUtf8(message);
  EXPECT_EQ(Message([&] { archive->GetItemCount(); }), L"No archive is open");

  archive = OpenArchive(L"nested.7z");
  archive->Close();
  EXPECT_EQ(Message([&] { archive->ExtractToFolder(scratch / L"out"); }), L"No archive is open");
}

}  // namespace
}  // namespace dorv
