// The built-in skin pictures as resources under Wine: the program's own lookup of its
// "TMLSKINRESDM" data resource, dorv.exe carrying the packed stream, and dorv.exe stopping at
// start-up, with the reason on its error output, when that stream is damaged.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/resources.h"
#include "skin/component_stream.h"
#include "skin/skin_res_dm.h"
#include "skin_win_fixtures.h"

namespace dorv::skin {
namespace {

// Opening at the end makes tellg the file size. If the file cannot be opened, tellg gives -1,
// which is clamped to 0, so the result is an empty string.
std::string ReadText(const std::wstring& path) {
  std::ifstream file(path.c_str(), std::ios::binary | std::ios::ate);
  std::string text(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
  file.seekg(0);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
}

std::vector<std::byte> ReadFile(const std::wstring& path) {
  const std::string text = ReadText(path);
  const auto* data = reinterpret_cast<const std::byte*>(text.data());
  return {data, data + text.size()};
}

// Compares the bytes with the reference stream first, so any difference fails before parsing. Then
// it parses them and checks the count and a few entries by index.
void ExpectTheBuiltInPictures(std::span<const std::byte> stream) {
  ASSERT_EQ(std::vector<std::byte>(stream.begin(), stream.end()), ReadFile(DORV_TEST_SKIN_STREAM));
  TMlSkinResDM module(stream);
  const TMlSkinBitmapCollection& items = module.MlSkinImageListMain().Bitmaps();
  ASSERT_EQ(items.Count(), 86);
  EXPECT_EQ(items.Items(33)->ResID(), L"MlSkinTabDown");
  EXPECT_EQ(items.Items(33)->Bitmap().DrawMode(), raster::TDrawMode::dmOpaque);
  EXPECT_EQ(items.Items(83)->ResID(), L"关闭");
  EXPECT_EQ(items.Items(85)->Bitmap().Width(), 664);
}

TEST(SkinResource, TheProgramsLookupFindsTheDataResource) {
  // Uses the same name "#10" and type "TMLSKINRESDM" that the test below searches for in dorv.exe.
  ExpectTheBuiltInPictures(win32::TResources{}.Find(L"#10", L"TMLSKINRESDM"));
}

TEST(SkinResource, DorvExeCarriesThePackedStream) {
  // LOAD_LIBRARY_AS_DATAFILE maps the executable only to read its resources; none of its code
  // runs.
  HMODULE module = LoadLibraryExW(DORV_TEST_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  const auto stream = win32::FindModuleResource(module, L"#10", L"TMLSKINRESDM");
  ASSERT_TRUE(stream.has_value());
  ExpectTheBuiltInPictures(*stream);
  FreeLibrary(module);
}

// Returning FALSE stops the enumeration after the first language, which is written through the
// LONG_PTR.
BOOL CALLBACK FirstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
  *reinterpret_cast<WORD*>(found) = language;
  return FALSE;
}

TEST(SkinResource, DorvExeStopsAtStartUpOnADamagedStream) {
  wchar_t temp[MAX_PATH];
  ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
  const std::wstring copy = std::wstring(temp) + L"dorv-damaged-skin.exe";
  const std::wstring errors = std::wstring(temp) + L"dorv-damaged-skin.txt";
  ASSERT_TRUE(CopyFileW(DORV_TEST_EXE, copy.c_str(), FALSE));

  // The stream cut short inside the first picture's pixel record, under the same language.
  HMODULE original = LoadLibraryExW(DORV_TEST_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(original, nullptr);
  // 0xFFFF marks "not found", so the check below tells whether the enumeration reported any
  // language.
  WORD language = 0xFFFF;
  EnumResourceLanguagesW(original, MAKEINTRESOURCEW(10), L"TMLSKINRESDM", FirstLanguage,
                         reinterpret_cast<LONG_PTR>(&language));
  FreeLibrary(original);
  ASSERT_NE(language, 0xFFFF);
  std::vector<std::byte> damaged = ReadFile(DORV_TEST_SKIN_STREAM);
  damaged.resize(300);
  // Passing FALSE keeps the copy's other resources. Using the same type, name and language
  // replaces the stream instead of adding a second one.
  HANDLE update = BeginUpdateResourceW(copy.c_str(), FALSE);
  ASSERT_NE(update, nullptr);
  ASSERT_TRUE(UpdateResourceW(update, MAKEINTRESOURCEW(10), L"TMLSKINRESDM", language,
                              damaged.data(), static_cast<DWORD>(damaged.size())));
  ASSERT_TRUE(EndUpdateResourceW(update, FALSE));

  // The handle must be inheritable, and CreateProcessW passes TRUE for inheritance, so the child's
  // output and error streams both go to the file.
  SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
  HANDLE output = CreateFileW(errors.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(output, INVALID_HANDLE_VALUE);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output;
  startup.hStdError = output;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets the string's own buffer. The quotes
  // keep a temp path that contains spaces whole.
  std::wstring command = L"\"" + copy + L"\" /s";
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                             &startup, &process));
  // Closing the parent's handle leaves the child as the file's only writer before the file is read
  // back.
  CloseHandle(output);
  const DWORD waited = WaitForSingleObject(process.hProcess, 120000);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // The assertion comes after the handles are closed, so a timeout does not leak them.
  ASSERT_EQ(waited, WAIT_OBJECT_0);
  EXPECT_EQ(exitCode, 1603u) << "the installer convention's fatal error";
  const std::string text = ReadText(errors);
  EXPECT_NE(text.find("dorv: Skin stream: "), std::string::npos) << text;
  EXPECT_NE(text.find("runs past the end"), std::string::npos) << text;
  DeleteFileW(copy.c_str());
}

}  // namespace
}  // namespace dorv::skin
