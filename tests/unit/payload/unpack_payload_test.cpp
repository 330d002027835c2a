// UnpackPayload on the real file system, with the engine and payload given as resources.
#include "payload/unpack_payload.h"

#include <gtest/gtest.h>

#include <string>

#include "payload/e7z_error.h"
#include "tests/fakes/fake_host.h"
#include "tests/unit/payload/payload_test_support.h"

namespace dorv {
namespace {

using test::TProgressLog;

// A folder whose content cannot be deleted while a given file is in it, as with a file another
// process holds open.
class THeldFiles final : public IFileSystem {
 public:
  // Forwards every call to the disk except DeleteFolderTree, which fails without deleting anything
  // while the held file exists.
  explicit THeldFiles(const std::wstring& held) : FHeld(held) {}
  bool FileExists(std::wstring_view path) const override { return Disk().FileExists(path); }
  std::vector<TFindEntry> FindEntries(const std::wstring& pattern) const override {
    return Disk().FindEntries(pattern);
  }
  bool Copy(const std::wstring& from, const std::wstring& to, bool failIfExists) override {
    return Disk().Copy(from, to, failIfExists);
  }
  bool Remove(const std::wstring& path) override { return Disk().Remove(path); }
  bool DeleteFolderTree(const std::wstring& folder) override {
    // The held check comes first, so the folder is left entirely intact when it fails.
    return !test::PathExists(FHeld) && Disk().DeleteFolderTree(folder);
  }
  bool CreateFolderChain(const std::wstring& folder) override {
    return Disk().CreateFolderChain(folder);
  }

 private:
  static IFileSystem& Disk() { return test::DiskFiles(); }
  std::wstring FHeld;
};

class UnpackPayloadTest : public testing::Test {
 protected:
  // windir points into the scratch folder, so EnginePath places the engine library there; the
  // folder is created first because SaveResourceToFile creates no folders. The engine is
  // registered as kun/7z and the nested archive as data/valzips.
  UnpackPayloadTest() {
    Environment.Values[L"windir"] = Scratch / L"Windows";
    test::DiskFiles().CreateFolderChain(Scratch / L"Windows");
    Resources.Add(L"kun", L"7z", test::EngineLibrary());
    Resources.Add(L"data", L"valzips", test::ArchivePath(L"nested.7z"));
  }

  // With a null progress sender every report goes to TProgressLog::NoSender().
  TUnpackContext Context(IFileSystem& files = test::DiskFiles()) {
    return {files, Resources, Root, EnginePath(Environment), nullptr};
  }
  // Only E7zError is caught; other exceptions propagate. When nothing is raised, a failure is
  // recorded and an empty string returned.
  std::wstring Message(const TUnpackContext& context) {
    try {
      UnpackPayload(context, &TProgressLog::Record);
    } catch (const E7zError& error) {
      return error.Message();
    }
    ADD_FAILURE() << "no E7zError was raised";
    return {};
  }

  // Members are initialized in declaration order, so Root, built from Scratch, comes last.
  test::TScratchFolder Scratch;
  test::TFakeEnvironment Environment;
  test::TFileResources Resources;
  const std::wstring Root = Scratch / L"Temp\\Dorvtemp";
};

// EnginePath appends "\\dorvzip.dll" to the Windows folder value, whatever that folder is.
TEST_F(UnpackPayloadTest, EnginePathIsTheWindowsFolderFollowedByTheLibraryName) {
  test::TFakeEnvironment environment;
  environment.Values[L"WINDIR"] = L"C:\\Windows";
  EXPECT_EQ(EnginePath(environment), L"C:\\Windows\\dorvzip.dll");
  environment.Values[L"WINDIR"] = L"D:\\W";
  EXPECT_EQ(EnginePath(environment), L"D:\\W\\dorvzip.dll");
}

// Exactly one save is expected, of the engine resource to the engine path, and the unpacked tree
// must equal the folder the archive was made from.
TEST_F(UnpackPayloadTest, WritesTheEngineFileWhenAbsentAndUnpacksEveryItem) {
  const std::wstring engine = EnginePath(Environment);
  UnpackPayload(Context(), &TProgressLog::Record);
  EXPECT_EQ(Resources.Saved, std::vector<std::wstring>{L"kun/7z -> " + engine});
  EXPECT_EQ(test::ReadBytes(engine), test::ReadBytes(test::EngineLibrary()));
  EXPECT_EQ(test::FileTree(Root), test::FileTree(test::SourcePath(L"nested")));
  // The reader is released: the engine file is no longer in use.
  EXPECT_FALSE(test::IsLibraryLoaded(engine));
}

// Adding kun/7z again replaces the engine resource with a library lacking CreateObject, so
// unpacking only succeeds if the file already on disk is used.
TEST_F(UnpackPayloadTest, AnEngineFileAlreadyThereIsUsedUnchanged) {
  const std::wstring engine = EnginePath(Environment);
  test::WriteBytes(engine, test::ReadBytes(test::EngineLibrary()));
  // Were the resource written, the library would not load.
  Resources.Add(L"kun", L"7z", test::LibraryWithoutCreateObject());
  UnpackPayload(Context(), &TProgressLog::Record);
  EXPECT_TRUE(Resources.Saved.empty());
  EXPECT_EQ(test::ReadBytes(engine), test::ReadBytes(test::EngineLibrary()));
  EXPECT_EQ(test::FileTree(Root), test::FileTree(test::SourcePath(L"nested")));
}

// A garbage engine file fails to load; it must stay as it was and the unpack root must not be
// created.
TEST_F(UnpackPayloadTest, AnUnusableEngineFileIsNotReplaced) {
  const std::wstring engine = EnginePath(Environment);
  test::WriteBytes(engine, "not a library");
  EXPECT_EQ(Message(Context()), L"Error loading library " + engine);
  EXPECT_TRUE(Resources.Saved.empty());
  EXPECT_EQ(test::ReadBytes(engine), "not a library");
  EXPECT_FALSE(test::PathExists(Root));
}

// A separate resource table without data/valzips is used, so only the payload is missing.
TEST_F(UnpackPayloadTest, AMissingPayloadResourceRaises) {
  test::TFileResources resources;
  resources.Add(L"kun", L"7z", test::EngineLibrary());
  TUnpackContext context{test::DiskFiles(), resources, Root, EnginePath(Environment), nullptr};
  EXPECT_EQ(Message(context), L"Resource valzips not found");
  EXPECT_FALSE(test::PathExists(Root));
}

// Two phases: with no root the root stays absent; with a root holding an earlier file, that file
// survives, so the password failure comes before the root is emptied.
TEST_F(UnpackPayloadTest, AWrongPasswordFailsBeforeTheUnpackRootIsTouched) {
  Resources.Add(L"data", L"valzips", test::ArchivePath(L"other-password.7z"));
  EXPECT_FALSE(Message(Context()).empty());
  EXPECT_FALSE(test::PathExists(Root));

  test::WriteBytes(Root + L"\\earlier.txt", "from an earlier run");
  EXPECT_FALSE(Message(Context()).empty());
  EXPECT_EQ(test::ReadBytes(Root + L"\\earlier.txt"), "from an earlier run");
}

// The old top file is longer than the new one, so a copy that did not truncate would differ; the
// planted file must be gone.
TEST_F(UnpackPayloadTest, AnExistingUnpackRootIsEmptiedFirst) {
  test::WriteBytes(Root + L"\\top.txt", "older top, longer than the new one");
  test::WriteBytes(Root + L"\\VB6\\planted.dll", "planted by someone else");
  UnpackPayload(Context(), &TProgressLog::Record);
  EXPECT_EQ(test::FileTree(Root), test::FileTree(test::SourcePath(L"nested")));
}

TEST_F(UnpackPayloadTest, AnUnpackRootThatCannotBeEmptiedStopsTheUnpacking) {
  const std::wstring held = Root + L"\\VB6\\planted.dll";
  test::WriteBytes(held, "planted by someone else");
  THeldFiles files(held);
  // FileTree size 1 means only the held file is left and nothing was unpacked.
  EXPECT_EQ(Message(Context(files)), L"Cannot empty the unpack folder " + Root);
  EXPECT_EQ(test::FileTree(Root).size(), 1u);
}

// The first report is the total and the last progress value equals it; every report carries the
// given sender.
TEST_F(UnpackPayloadTest, ProgressGoesToTheCallbackWithTheGivenSender) {
  TProgressLog log;
  TUnpackContext context = Context();
  context.ProgressSender = &log;
  UnpackPayload(context, &TProgressLog::Record);
  const auto calls = log.Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_TRUE(calls.front().Total);
  EXPECT_EQ(calls.back().Value, calls.front().Value);
  for (const auto& call : calls) EXPECT_EQ(call.Sender, &log);
}

// The context has no sender, so reports land in the shared NoSender() log.
TEST_F(UnpackPayloadTest, ATotalAboveFourGibibytesReachesTheCallbackWhole) {
  Resources.Add(L"data", L"valzips", test::ArchivePath(L"big-total.7z"));
  TProgressLog& log = TProgressLog::NoSender();
  log.AnswerOnTotal = kAbort;  // stop before 4 GiB of zeros are written
  // NoSender() keeps records from earlier tests, so only calls after this count are examined.
  const std::size_t before = log.Calls().size();
  EXPECT_EQ(Message(Context()), SystemErrorText(kAbort));
  // Reset before any assertion so later tests are not aborted.
  log.AnswerOnTotal = kOk;

  const auto calls = log.Calls();
  ASSERT_EQ(calls.size(), before + 1);
  EXPECT_EQ(calls.back().Sender, nullptr);
  EXPECT_TRUE(calls.back().Total);
  // 4294967396 is 2^32 + 100, so truncating it to 32 bits leaves 100, as the following check
  // shows.
  EXPECT_EQ(calls.back().Value, std::int64_t{4294967396});
  // What the install sequence's bar takes of it.
  EXPECT_EQ(static_cast<std::int32_t>(static_cast<std::uint32_t>(calls.back().Value)), 100);
}

}  // namespace
}  // namespace dorv
