// Items whose stored path would leave the target folder are refused.
#include <gtest/gtest.h>

#include <string>

#include "payload/e7z_error.h"
#include "payload/engine_ids.h"
#include "payload/in_archive.h"
#include "payload/unpack_payload.h"
#include "platform/text.h"
#include "tests/unit/payload/payload_test_support.h"

namespace dorv {
namespace {

struct TCraftedCase {
  const wchar_t* Archive;
  const wchar_t* Stored;  // as 7zz stored it: "/" separates, "\" is a character of the name
  // The Windows engine turns a stored "\" into a private-use character (0xF05C) and "/" into
  // "\": names made of backslashes alone are then ordinary names there.
  bool RefusedByWindowsEngine;
};

const TCraftedCase kCrafted[] = {
    {L"crafted01.7z", L"../dorv_evil.txt", true},
    {L"crafted02.7z", L"..\\dorv_evil.txt", false},
    {L"crafted03.7z", L"sub/../../dorv_evil.txt", true},
    {L"crafted04.7z", L"sub\\..\\..\\dorv_evil.txt", false},
    {L"crafted05.7z", L"/dorv_evil.txt", true},
    {L"crafted06.7z", L"\\dorv_evil.txt", false},
    {L"crafted07.7z", L"C:/dorv_evil.txt", true},
    {L"crafted08.7z", L"C:\\dorv_evil.txt", true},
    {L"crafted09.7z", L"C:dorv_evil.txt", true},
    {L"crafted10.7z", L"//server/share/dorv_evil.txt", true},
    {L"crafted11.7z", L"\\\\server\\share\\dorv_evil.txt", false},
    {L"crafted12.7z", L"good.txt:dorv_evil", true},
    {L"crafted13.7z", L".. /dorv_evil.txt", true},
    {L"crafted14.7z", L"sub/CON.txt", true},
};

// The path as the engine of this build reports it.
std::wstring Reported(const std::wstring& stored) {
#if defined(_WIN32)
  std::wstring path = stored;
  for (wchar_t& c : path) {
    if (c == L'\\') {
      c = static_cast<wchar_t>(0xF05C);
    } else if (c == L'/') {
      c = L'\\';
    }
  }
  return path;
#else
  return stored;
#endif
}

constexpr bool kWindowsEngine =
#if defined(_WIN32)
    true;
#else
    false;
#endif

TEST(Traversal, CraftedItemsAreRefusedAndNothingLandsOutside) {
  for (const TCraftedCase& c : kCrafted) {
    SCOPED_TRACE(ToUtf8(c.Archive));
    test::TScratchFolder scratch;
    const std::wstring out = scratch / L"out";
    TComPtr<I7zInArchive> archive = CreateInArchiveObject(kClsid7zFormat, test::EngineLibrary());
    archive->SetPassword(kPayloadPassword);
    archive->OpenFromFile(test::ArchivePath(c.Archive));

    const bool refused = !kWindowsEngine || c.RefusedByWindowsEngine;
    try {
      archive->ExtractToFolder(out);
      EXPECT_FALSE(refused) << "extracted without an error";
    } catch (const E7zError& error) {
      EXPECT_TRUE(refused) << error.what();
      EXPECT_EQ(error.Message(), L"Refused archive item \"" + Reported(c.Stored) +
                                     L"\": its path leads outside the target folder");
    }
    // Nothing beside the target, nothing at the root of the drive.
    EXPECT_EQ(test::FileTree(scratch.Path()).count("dorv_evil.txt"), 0u);
    EXPECT_FALSE(test::PathExists(L"\\dorv_evil.txt"));
    if (kWindowsEngine) {
      EXPECT_FALSE(test::PathExists(L"C:\\dorv_evil.txt"));
    }
    // Whatever was written stays below the target.
    for (const auto& [path, content] : test::FileTree(scratch.Path())) {
      EXPECT_EQ(path.rfind("out/", 0), 0u) << path;
    }
  }
}

}  // namespace
}  // namespace dorv
