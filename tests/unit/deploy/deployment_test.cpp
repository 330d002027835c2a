/*
 * Exercises folder and DirectX deployment against fake environment, file system and process
 * objects joined in one TDeployHost. Each deployed file is expected to land in %windir%\System32,
 * get the three cmd commands from CommandsFor, and have its source removed. The tests read back
 * the recorded command lines and the fake file system. They also show that a failed copy or a
 * missing source still runs the commands.
 */
#include <gtest/gtest.h>

#include "deploy/directx_deployment.h"
#include "deploy/directx_files.h"
#include "deploy/folder_deployment.h"
#include "tests/fakes/fake_file_system.h"
#include "tests/fakes/fake_host.h"
#include "tests/fakes/fake_processes.h"

namespace dorv {
namespace {

using Lines = std::vector<std::wstring>;

// Members are built in declaration order, so the three fakes exist before Host binds to them.
// windir decides the target folder, and System32 is created so copies have somewhere to land.
struct TDeployFixture {
  test::TFakeEnvironment Environment;
  test::TFakeFileSystem Files;
  test::TFakeProcesses Processes;
  TDeployHost Host{Environment, Files, Processes};
  TDeployFixture() {
    Environment.Values[L"windir"] = L"C:\\Windows";
    Files.AddFolder(L"C:\\Windows\\System32");
  }
  // The three commands expected per file, in order: Regsvr32, then the two cacls grants. The
  // target is the System32 path even for files taken from subfolders.
  static Lines CommandsFor(const std::wstring& name) {
    const std::wstring target = L"C:\\Windows\\System32\\" + name;
    return {L"cmd /c Regsvr32 /s " + target,
            L"cmd /c cacls " + target + L" /e /g \"NT SERVICE\\TrustedInstaller\":f",
            L"cmd /c cacls " + target + L" /e /g Users:r"};
  }
};

// Whole words, not bits: 0x820 and 0x801 are accepted but 0x821 is not. 0x6001 passes while 0x6000
// fails.
TEST(DeployAttributes, WholeWordsNotBits) {
  const std::uint32_t files[] = {0x01,   0x0F,   0x20,   0x21,   0x27,   0x80,   0x801,
                                 0x820,  0x823,  0x826,  0x2000, 0x2001, 0x2003, 0x2020,
                                 0x2023, 0x2801, 0x3126, 0x4020, 0x4023, 0x6001};
  const std::uint32_t notFiles[] = {0x00,  0x10,  0x28,   0x81,   0x120,
                                    0x420, 0x821, 0x2021, 0x6000, 0x30};
  for (std::uint32_t a : files) EXPECT_TRUE(IsDeployableFileAttribute(a)) << std::hex << a;
  for (std::uint32_t a : notFiles) EXPECT_FALSE(IsDeployableFileAttribute(a)) << std::hex << a;
  const std::uint32_t folders[] = {0x10,   0x11,   0x18,   0x19,   0x30,   0x31,   0x810, 0x830,
                                   0x2010, 0x2030, 0x2810, 0x2830, 0x4010, 0x4030, 0x6030};
  const std::uint32_t notFolders[] = {0x12, 0x14, 0x16, 0x32, 0x410, 0x20, 0x2012, 0x0};
  for (std::uint32_t a : folders) EXPECT_TRUE(IsDescendableFolderAttribute(a)) << std::hex << a;
  for (std::uint32_t a : notFolders) EXPECT_FALSE(IsDescendableFolderAttribute(a)) << std::hex << a;
}

// a.dll and b.dll come before c.dll and d.dll, so a folder's files are handled before its
// subfolders, depth first. Files marked 0x120 or 0x420 are skipped, and the 0x12 folder is not
// entered. folder.dll matches the mask but yields no command, and x.ocx fails it.
TEST(DeployFolderFiles, FilesBeforeSubfoldersDepthFirstByAttribute) {
  TDeployFixture f;
  const std::wstring vb6 = L"C:\\T\\VB6";
  f.Files.AddFile(vb6 + L"\\a.dll", "a", 0x21);  // read-only + archive: deployed
  f.Files.AddFolder(vb6 + L"\\deep", 0x2010);    // not content indexed: descended into
  f.Files.AddFile(vb6 + L"\\deep\\c.dll", "c");
  f.Files.AddFolder(vb6 + L"\\deep\\deeper");
  f.Files.AddFile(vb6 + L"\\deep\\deeper\\d.dll", "d");
  f.Files.AddFile(vb6 + L"\\temp.dll", "t", 0x120);  // temporary: passed over
  f.Files.AddFile(vb6 + L"\\link.dll", "l", 0x420);  // reparse point: passed over
  f.Files.AddFolder(vb6 + L"\\hidden", 0x12);        // hidden: not descended into
  f.Files.AddFile(vb6 + L"\\hidden\\h.dll", "h");
  f.Files.AddFolder(vb6 + L"\\folder.dll");  // a folder the mask matches
  f.Files.AddFile(vb6 + L"\\b.dll", "b");
  f.Files.AddFile(vb6 + L"\\x.ocx", "x");
  f.Files.AddFile(L"C:\\Windows\\System32\\b.dll", "old");

  DeployFolderFiles(f.Host, vb6, L"*.dll", true);

  Lines expected;
  for (const wchar_t* name : {L"a.dll", L"b.dll", L"c.dll", L"d.dll"}) {
    for (auto& line : TDeployFixture::CommandsFor(name)) expected.push_back(line);
  }
  EXPECT_EQ(f.Processes.CommandLines(), expected);
  EXPECT_EQ(f.Files.Content(L"C:\\Windows\\System32\\b.dll"), "b") << "overwritten";
  EXPECT_EQ(f.Files.Content(L"C:\\Windows\\System32\\d.dll"), "d") << "flattened";
  EXPECT_FALSE(f.Files.Exists(L"C:\\Windows\\System32\\deep"));
  for (const wchar_t* gone : {L"\\b.dll", L"\\deep\\c.dll", L"\\deep\\deeper\\d.dll"}) {
    EXPECT_FALSE(f.Files.Exists(vb6 + gone)) << "source deleted";
  }
  for (const wchar_t* kept : {L"\\temp.dll", L"\\link.dll", L"\\hidden\\h.dll", L"\\x.ocx"}) {
    EXPECT_TRUE(f.Files.Exists(vb6 + kept));
  }
  // The read-only source cannot be deleted, but its copy and commands went ahead.
  EXPECT_TRUE(f.Files.FileExists(L"C:\\Windows\\System32\\a.dll"));
}

// A trailing separator yields the same paths, and recurse false ignores sub\b.ocx. The clear lets
// the missing-folder call be checked on its own.
TEST(DeployFolderFiles, WithoutRecurseAndForMissingFolders) {
  TDeployFixture f;
  f.Files.AddFile(L"C:\\T\\VB6\\a.ocx");
  f.Files.AddFile(L"C:\\T\\VB6\\sub\\b.ocx");
  DeployFolderFiles(f.Host, L"C:\\T\\VB6\\", L"*.ocx", false);
  EXPECT_EQ(f.Processes.CommandLines(), TDeployFixture::CommandsFor(L"a.ocx"));
  f.Processes.Commands.clear();
  DeployFolderFiles(f.Host, L"C:\\T\\Missing", L"*.dll", true);
  EXPECT_TRUE(f.Processes.Commands.empty());
}

// A locked target keeps its old content, yet the three commands still run and the source is
// deleted. Each command is recorded with Wait -1 and Show 0.
TEST(DeploySystemFile, FailedCopyStillRunsCommandsAndDeletesSource) {
  TDeployFixture f;
  f.Files.AddFile(L"C:\\T\\x.dll", "new");
  f.Files.AddFile(L"C:\\Windows\\System32\\x.dll", "in use");
  f.Files.Lock(L"C:\\Windows\\System32\\x.dll");
  DeploySystemFile(f.Host, L"C:\\T\\x.dll", L"x.dll");
  EXPECT_EQ(f.Processes.CommandLines(), TDeployFixture::CommandsFor(L"x.dll"));
  EXPECT_EQ(f.Files.Content(L"C:\\Windows\\System32\\x.dll"), "in use");
  EXPECT_FALSE(f.Files.Exists(L"C:\\T\\x.dll"));
  for (const auto& command : f.Processes.Commands) {
    EXPECT_EQ(command.Wait, -1);
    EXPECT_EQ(command.Show, 0);
  }
}

// Runs once per width: x86 reads DX9\DX9 and x64 reads DX9\DX9X64. Both the fake file system's
// lookups and the upper-case D3DX9_43.DLL are matched regardless of case. D3DCompiler_43.dll's
// stored path keeps the list's capitals.
TEST(DeployDirectX, EachWidthFromItsFolderInListOrderWithListCase) {
  for (bool x64 : {false, true}) {
    TDeployFixture f;
    const std::wstring source = x64 ? L"C:\\T\\DX9\\DX9X64\\" : L"C:\\T\\DX9\\DX9\\";
    for (std::wstring_view name : DirectXFiles) {
      f.Files.AddFile(source + std::wstring(name), x64 ? "64" : "32");
    }
    f.Files.AddFile(L"C:\\Windows\\System32\\D3DX9_43.DLL", "old");
    if (x64) {
      DeployDirectXX64(f.Host, L"C:\\T\\DX9");
    } else {
      DeployDirectXX86(f.Host, L"C:\\T\\DX9");
    }
    Lines expected;
    for (std::wstring_view name : DirectXFiles) {
      for (auto& line : TDeployFixture::CommandsFor(std::wstring(name))) expected.push_back(line);
    }
    EXPECT_EQ(f.Processes.CommandLines(), expected);
    EXPECT_TRUE(f.Files.Below(x64 ? L"C:\\T\\DX9\\DX9X64" : L"C:\\T\\DX9\\DX9").empty());
    EXPECT_EQ(f.Files.Content(L"C:\\Windows\\System32\\d3dx9_43.dll"), x64 ? "64" : "32");
    EXPECT_EQ(f.Files.Find(L"C:\\Windows\\System32\\D3DCompiler_43.dll")->Path,
              L"C:\\Windows\\System32\\D3DCompiler_43.dll");
  }
}

// With no source files every copy fails, yet all 92 names get their commands, 276 in all.
TEST(DeployDirectX, MissingSourceStillRunsTheCommands) {
  TDeployFixture f;
  DeployDirectXX86(f.Host, L"C:\\T\\DX9");
  EXPECT_EQ(f.Processes.Commands.size(), 92u * 3u);
  EXPECT_FALSE(f.Files.FileExists(L"C:\\Windows\\System32\\d3dx9_43.dll"));
}

}  // namespace
}  // namespace dorv
