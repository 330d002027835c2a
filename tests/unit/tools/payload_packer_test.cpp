/*
 * Tests for the payload tools: the catalogue of required files and the VB6 folder rule, the check
 * that lists what a payload folder lacks, the case-insensitive file mask, and packing the folder
 * into an encrypted 7z archive with an external 7zz program. The fixture makes a fresh temporary
 * folder for each test and can fill it from the catalogue. Each test then removes, renames or
 * replaces items to produce one result. The pack tests call PackPayload and then list the archive
 * through a shell running the same program.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "deploy/directx_files.h"
#include "platform/file_mask.h"
#include "tools/payload/payload_check.h"
#include "tools/payload/payload_pack.h"
#include "tools/payload/payload_requirements.h"

namespace dorv {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, so a path several levels deep can be written in one call. The
// content defaults to one character because the check only tests whether a file is there.
void WriteFile(const fs::path& path, const std::string& text = "x") {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Runs a shell command; its exit code and what it printed.
std::pair<int, std::string> Shell(const std::string& command) {
  std::string output;
  // Appending 2>&1 folds error output into the captured text, so the refused listing below can
  // also be searched for leaked names.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {-1, output};
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  // A child that did not exit normally, for example one ended by a signal, reports -1, the same as
  // a failed popen.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class PayloadFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so pattern becomes the unique folder's name;
    // data() supplies the writable buffer it needs.
    std::string pattern = (fs::temp_directory_path() / "dorv-packer-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    FRoot = pattern;
    FFolder = FRoot / "payload";
    fs::create_directories(FFolder);
  }
  // Removing the root also removes any archive a test wrote beside the payload folder.
  void TearDown() override { fs::remove_all(FRoot); }

  // Every file the catalogue names, and one VB6 file in a sub-folder.
  void MakeComplete() {
    // Each file gets its own relative path as content, so no two files are alike.
    for (const fs::path& file : FRequirements.Files) WriteFile(FFolder / file, file.string());
    // One nested .ocx satisfies the VB6 rule, which accepts a match at any depth.
    WriteFile(FFolder / "VB6" / "sub" / "sample.ocx");
  }

  std::vector<fs::path> MissingPaths() const {
    std::vector<fs::path> paths;
    for (const TMissingItem& item : FindMissingPayloadItems(FFolder, FRequirements)) {
      paths.push_back(item.Path);
    }
    return paths;
  }

  // Built from the same PayloadRequirements() the checker is given, so the tests compare against
  // the real catalogue.
  const TPayloadRequirements FRequirements = PayloadRequirements();
  fs::path FRoot;
  fs::path FFolder;
};

TEST(PayloadRequirementsTest, NamesEveryCatalogueFileAndBothDirectXFolders) {
  const TPayloadRequirements requirements = PayloadRequirements();
  const auto has = [&](const fs::path& file) {
    return std::find(requirements.Files.begin(), requirements.Files.end(), file) !=
           requirements.Files.end();
  };
  for (const char* file : {"2005X86/vc_red.msi",
                           "2005X64/vc_red.msi",
                           "2008X86/vc_red.msi",
                           "2008X64/vc_red.msi",
                           "2010X86/vc_red.msi",
                           "2010X64/vc_red.msi",
                           "2012X86/vc_runtimeAdditional_x86.msi",
                           "2012X86/vc_runtimeMinimum_x86.msi",
                           "2012X86/vc_redist.x86.exe",
                           "2012X64/vc_runtimeAdditional_x64.msi",
                           "2012X64/vc_runtimeMinimum_x64.msi",
                           "2012X64/vc_redist.x64.exe",
                           "2013X86/vc_runtimeAdditional_x86.msi",
                           "2013X86/vc_runtimeMinimum_x86.msi",
                           "2013X86/vc_redist.x86.exe",
                           "2013X64/vc_runtimeAdditional_x64.msi",
                           "2013X64/vc_runtimeMinimum_x64.msi",
                           "2013X64/vc_redist.x64.exe",
                           "2019X86/vc_redist.x86.exe",
                           "2019X64/vc_redist.x64.exe",
                           "DX9/DX9/D3DCompiler_43.dll",
                           "DX9/DX9X64/xactengine2_10.dll"}) {
    // The last two names are DirectX files, so they are also covered by the loop below.
    EXPECT_TRUE(has(file)) << file;
  }
  for (std::wstring_view name : DirectXFiles) {
    EXPECT_TRUE(has(fs::path("DX9") / "DX9" / name)) << fs::path(name).string();
    EXPECT_TRUE(has(fs::path("DX9") / "DX9X64" / name)) << fs::path(name).string();
  }
  // 20 package and setup files, each named once, and the DirectX names in both folders.
  EXPECT_EQ(requirements.Files.size(), 20u + 2 * DirectXFiles.size());
  ASSERT_EQ(requirements.Folders.size(), 1u);
  EXPECT_EQ(requirements.Folders[0].Folder, fs::path("VB6"));
  // The masks are compared as an ordered list, *.dll before *.ocx.
  EXPECT_EQ(requirements.Folders[0].Masks, (std::vector<std::wstring>{L"*.dll", L"*.ocx"}));
}

TEST(PayloadRequirementsTest, CataloguePathsBecomeRelativePaths) {
  // Leading and trailing backslashes are dropped and inner ones become separators, so each entry
  // can be joined onto the payload folder.
  EXPECT_EQ(PayloadRelativePath(L"\\2005X86\\vc_red.msi"), fs::path("2005X86/vc_red.msi"));
  EXPECT_EQ(PayloadRelativePath(L"\\DX9\\DX9X64"), fs::path("DX9/DX9X64"));
  EXPECT_EQ(PayloadRelativePath(L"VB6\\"), fs::path("VB6"));
}

TEST_F(PayloadFolderTest, CompleteFolderPasses) {
  MakeComplete();
  EXPECT_EQ(MissingPaths(), std::vector<fs::path>{});
}

TEST_F(PayloadFolderTest, EachMissingFileIsListedByPathInCatalogueOrder) {
  MakeComplete();
  // Items are removed out of catalogue order, one of them as a whole folder, yet the result
  // follows catalogue order with full paths.
  fs::remove(FFolder / "DX9/DX9/XAudio2_7.dll");
  fs::remove(FFolder / "2013X64/vc_runtimeMinimum_x64.msi");
  fs::remove(FFolder / "DX9/DX9X64/d3dx10.dll");
  fs::remove_all(FFolder / "2019X86");
  EXPECT_EQ(MissingPaths(), (std::vector<fs::path>{FFolder / "2013X64/vc_runtimeMinimum_x64.msi",
                                                   FFolder / "2019X86/vc_redist.x86.exe",
                                                   FFolder / "DX9/DX9/XAudio2_7.dll",
                                                   FFolder / "DX9/DX9X64/d3dx10.dll"}));
}

TEST_F(PayloadFolderTest, EmptyFolderListsEveryFileAndTheVb6Folder) {
  // With nothing written, every catalogue file is missing, followed by exactly one entry for the
  // VB6 folder.
  const std::vector<TMissingItem> missing = FindMissingPayloadItems(FFolder, FRequirements);
  ASSERT_EQ(missing.size(), FRequirements.Files.size() + 1);
  for (std::size_t i = 0; i < FRequirements.Files.size(); ++i) {
    EXPECT_EQ(missing[i].Path, FFolder / FRequirements.Files[i]);
    // Missing files carry an empty note; only the folder rule explains itself.
    EXPECT_EQ(missing[i].Note, "");
  }
  EXPECT_EQ(missing.back().Path, FFolder / "VB6");
  EXPECT_EQ(missing.back().Note, "holds no *.dll or *.ocx file at any depth");
}

TEST_F(PayloadFolderTest, NamesAreFoundWithoutRegardToLetterCase) {
  MakeComplete();
  // Changing the case of a folder, a file and an extension must not hide them, even on a
  // case-sensitive file system.
  fs::rename(FFolder / "2005X86", FFolder / "2005x86");
  fs::rename(FFolder / "2005x86/vc_red.msi", FFolder / "2005x86/VC_RED.MSI");
  fs::rename(FFolder / "DX9/DX9X64/D3DCompiler_43.dll", FFolder / "DX9/DX9X64/d3dcompiler_43.DLL");
  EXPECT_EQ(MissingPaths(), std::vector<fs::path>{});
}

TEST_F(PayloadFolderTest, AFolderInPlaceOfAFileIsMissing) {
  MakeComplete();
  fs::remove(FFolder / "2010X64/vc_red.msi");
  // A directory standing at a file's path is reported, so the check must look for a regular file,
  // not only for an existing path.
  fs::create_directories(FFolder / "2010X64/vc_red.msi");
  EXPECT_EQ(MissingPaths(), std::vector<fs::path>{FFolder / "2010X64/vc_red.msi"});
}

struct TVb6Case {
  const char* Name;
  std::vector<const char*> Files;    // below VB6
  std::vector<const char*> Folders;  // below VB6
  bool Valid;
};

TEST_F(PayloadFolderTest, Vb6NeedsOneDllOrOcxAtAnyDepth) {
  // "." creates an empty VB6 folder; a.dll.bak shows that the mask must match at the end of the
  // name; a folder called x.dll shows that only files count.
  const TVb6Case cases[] = {
      {"NoFolder", {}, {}, false},
      {"EmptyFolder", {}, {"."}, false},
      {"OtherFilesOnly", {"readme.txt", "sub/setup.exe", "a.dll.bak"}, {}, false},
      {"FolderNamedLikeADll", {}, {"x.dll"}, false},
      {"DllAtTop", {"msvbvm.dll"}, {}, true},
      {"OcxDeepUpperCase", {"a/b/c/GRID.OCX"}, {}, true},
  };
  for (const TVb6Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts from an empty folder so that nothing from the previous case remains.
    fs::remove_all(FFolder);
    // Rebuilding the full catalogue and then replacing VB6 means the only item that can be
    // reported is the VB6 folder.
    MakeComplete();
    fs::remove_all(FFolder / "VB6");
    for (const char* file : c.Files) WriteFile(FFolder / "VB6" / file);
    for (const char* folder : c.Folders) fs::create_directories(FFolder / "VB6" / folder);
    const std::vector<fs::path> expected =
        c.Valid ? std::vector<fs::path>{} : std::vector<fs::path>{FFolder / "VB6"};
    EXPECT_EQ(MissingPaths(), expected);
  }
}

TEST(MaskTest, WildcardsMatchWithoutRegardToCase) {
  const struct {
    const wchar_t* Name;
    const wchar_t* Mask;
    bool Matches;
  } cases[] = {
      {L"a.dll", L"*.dll", true},     {L"A.DLL", L"*.dll", true},
      {L".dll", L"*.dll", true},      {L"a.dll.bak", L"*.dll", false},
      {L"a.dl", L"*.dll", false},     {L"x.ocx", L"*.dll", false},
      {L"a.b.dll", L"*.dll", true},   {L"dll", L"*.dll", false},
      {L"ab.ocx", L"?b.ocx", true},   {L"b.ocx", L"?b.ocx", false},
      {L"anything", L"*", true},      {L"a.dlldll", L"*.dll", false},
      {L"a.dll.dll", L"*.dll", true}, {L"abc", L"a*b*c", true},
      {L"abxc", L"a*b*c*", true},     {L"", L"*", true},
  };
  // '*' may match nothing, as in .dll and the empty name, while '?' needs exactly one character.
  // a.dlldll fails but a.dll.dll matches, so the last literal part must line up with the end of
  // the name.
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesFileMask(c.Name, c.Mask), c.Matches)
        << fs::path(c.Name).string() << " ~ " << fs::path(c.Mask).string();
  }
}

TEST(PayloadPasswordTest, IsTheInstallersPassword) {
  EXPECT_EQ(PayloadPasswordSwitch(), "-pquden482");
}

TEST_F(PayloadFolderTest, PackWritesAnArchiveWithEncryptedHeaders) {
  WriteFile(FFolder / "2005X86/vc_red.msi", "package");
  WriteFile(FFolder / "VB6/sub/old.ocx", "old");
  const fs::path archive = FRoot / "out" / "payload.7z";
  // The program is passed by name and must be found when it is run; the listings below run the
  // same name.
  ASSERT_TRUE(PackPayload(FFolder, archive, "7zz").Ok);

  // Packing again starts from no archive: what left the folder leaves the archive.
  fs::remove(FFolder / "VB6/sub/old.ocx");
  // Replacing old.ocx with new.ocx shows that a second pack does not keep entries from the first
  // archive.
  WriteFile(FFolder / "VB6/sub/new.ocx", "new");
  const TPackResult packed = PackPayload(FFolder, archive, "7zz");
  ASSERT_TRUE(packed.Ok) << packed.Message;
  // A successful pack leaves no .partial file beside the archive.
  EXPECT_FALSE(fs::exists(archive.string() + ".partial"));

  // -slt prints one "Path = " line per entry and the method details. The password switch is needed
  // even to list the archive.
  const auto [listed, names] =
      Shell("7zz l -slt " + PayloadPasswordSwitch() + " '" + archive.string() + "'");
  ASSERT_EQ(listed, 0) << names;
  EXPECT_NE(names.find("Path = 2005X86/vc_red.msi\n"), std::string::npos) << names;
  EXPECT_NE(names.find("Path = VB6/sub/new.ocx\n"), std::string::npos) << names;
  EXPECT_EQ(names.find("old.ocx"), std::string::npos) << names;
  EXPECT_NE(names.find("Method = LZMA2"), std::string::npos) << names;
  // 7zAES in the listing shows that the contents are encrypted.
  EXPECT_NE(names.find("7zAES"), std::string::npos) << names;

  // Without the password not even the names can be read.
  const auto [refused, text] = Shell("7zz l -pwrong '" + archive.string() + "'");
  EXPECT_NE(refused, 0);
  // A wrong password must fail and print no file name, which shows that the headers themselves are
  // encrypted.
  EXPECT_EQ(text.find("vc_red.msi"), std::string::npos) << text;
}

TEST_F(PayloadFolderTest, FailedPackLeavesNoArchive) {
  WriteFile(FFolder / "2005X86/vc_red.msi", "package");
  const fs::path archive = FRoot / "payload.7z";
  const TPackResult missingProgram = PackPayload(FFolder, archive, "dorv-no-such-7zz");
  EXPECT_FALSE(missingProgram.Ok);
  // When the program cannot be started, the message names it and neither the archive nor a partial
  // file is left.
  EXPECT_EQ(missingProgram.Message, "cannot run dorv-no-such-7zz");
  EXPECT_FALSE(fs::exists(archive));
  EXPECT_FALSE(fs::exists(archive.string() + ".partial"));

  fs::remove_all(FFolder);
  fs::create_directories(FFolder);
  // An empty payload folder also fails and leaves no archive behind.
  const TPackResult empty = PackPayload(FFolder, archive, "7zz");
  EXPECT_FALSE(empty.Ok);
  EXPECT_FALSE(fs::exists(archive));
}

}  // namespace
}  // namespace dorv
