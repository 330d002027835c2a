// UnpackPayload as dorv.exe runs it: the program's own resources, the Windows folder of the
// prefix and the Win32 file system.
#include <windows.h>

#include <gtest/gtest.h>

#include "payload/e7z_error.h"
#include "payload/unpack_payload.h"
#include "platform/win32/file_system.h"
#include "platform/win32/probes.h"
#include "platform/win32/resources.h"
#include "tests/unit/payload/payload_test_support.h"

namespace dorv {
namespace {

// The loaded image of this program, from its headers.
std::span<const std::byte> OwnImage() {
  // GetModuleHandleW(nullptr) gives the base address of the running program's image, which begins
  // with the DOS header.
  const auto* base = reinterpret_cast<const std::byte*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  // e_lfanew is the offset of the NT headers from the base. SizeOfImage spans the whole mapped
  // image, so every section lies inside the returned span.
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  return {base, nt->OptionalHeader.SizeOfImage};
}

TEST(Win32UnpackPayload, UnpacksTheProgramsOwnPayloadWithItsOwnEngine) {
  win32::TEnvironment environment;
  win32::TFileSystem files;
  win32::TResources resources;
  const std::wstring engine = EnginePath(environment);
  // The engine is written to the Windows folder as dorvzip.dll. It is deleted first so the test
  // sees UnpackPayload write it anew.
  ASSERT_EQ(engine, environment.Variable(L"windir") + L"\\dorvzip.dll");
  DeleteFileW(engine.c_str());

  // The payload is used where the loader mapped it.
  const std::span<const std::byte> payload = resources.Find(L"data", L"valzips");
  const std::span<const std::byte> image = OwnImage();
  ASSERT_FALSE(payload.empty());
  // Both bounds place the payload inside the mapped image, so the bytes are read where they lie.
  EXPECT_GE(payload.data(), image.data());
  EXPECT_LE(payload.data() + payload.size(), image.data() + image.size());

  test::TScratchFolder scratch;
  const TUnpackContext context{files, resources, scratch / L"Dorvtemp", engine, nullptr};
  UnpackPayload(context, nullptr);
  // The written engine must match the reference library byte for byte, and the unpacked tree must
  // match the "nested" source folder.
  EXPECT_EQ(test::ReadBytes(engine), test::ReadBytes(test::EngineLibrary()));
  EXPECT_EQ(test::FileTree(context.UnpackRoot), test::FileTree(test::SourcePath(L"nested")));
  // The engine must not stay loaded in this process, or the delete below would fail.
  EXPECT_FALSE(test::IsLibraryLoaded(engine));
  EXPECT_TRUE(DeleteFileW(engine.c_str()));
}

TEST(Win32UnpackPayload, AFileHeldOpenInTheUnpackRootStopsTheUnpacking) {
  win32::TFileSystem files;
  test::TFileResources resources;
  // Resources are served from an archive file on disk instead of from this program's own
  // resources.
  resources.Add(L"data", L"valzips", test::ArchivePath(L"nested.7z"));
  test::TScratchFolder scratch;
  const std::wstring root = scratch / L"Dorvtemp";
  const std::wstring held = root + L"\\VB6\\planted.dll";
  test::WriteBytes(held, "planted by someone else");
  // Share mode 0 admits no other opener, so nothing can delete or read the file while this handle
  // lives.
  HANDLE handle = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);

  const TUnpackContext context{files, resources, root, test::EngineLibrary(), nullptr};
  std::wstring message;
  // If UnpackPayload throws nothing, `message` stays empty and the check below fails.
  try {
    UnpackPayload(context, nullptr);
  } catch (const E7zError& error) {
    message = error.Message();
  }
  // The handle is closed before the checks, because FileTree must read the file's content.
  CloseHandle(handle);
  EXPECT_EQ(message, L"Cannot empty the unpack folder " + root);
  // Only the planted file is there, with its own content, so nothing from the archive was
  // unpacked.
  EXPECT_EQ(test::FileTree(root),
            (std::map<std::string, std::string>{{"VB6/planted.dll", "planted by someone else"}}));
}

}  // namespace
}  // namespace dorv
