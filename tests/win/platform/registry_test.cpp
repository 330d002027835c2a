// Registry value helpers against Wine's registry, views included.
#include <gtest/gtest.h>

#include <windows.h>

#include <sddl.h>

#include "platform/registry_access.h"
#include "platform/win32/registry.h"

namespace dorv {
namespace {

using win32::ReadRegInteger;
using win32::RegValueType;
using win32::WriteRegInteger;

// These masks are passed as the access argument of the helpers. The views test shows that kAll64
// reads the same value as KEY_WOW64_64KEY, while kAll32 and kAll read the other view.
constexpr std::uint32_t kAll = 0xF003F;
constexpr std::uint32_t kAll64 = 0xF013F;
constexpr std::uint32_t kAll32 = 0xF023F;

// The output is prefilled with a sentinel so that an untouched result can be told apart. Every
// case below expects an empty string for missing or non-string values, so the reader must
// overwrite the output.
std::wstring ReadString(HKEY root, const std::wstring& path, const std::wstring& name,
                        std::uint32_t access = kAll) {
  std::wstring value = L"untouched";
  win32::ReadRegString(root, path, name, access, value);
  return value;
}

// This writes the exact type and bytes through the raw API under HKCU, bypassing the helpers under
// test. An ASSERT in this void helper ends only this function, not the calling test.
void SetRaw(const std::wstring& path, const std::wstring& name, DWORD type, const void* data,
            DWORD size) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST(Registry, ReadersGiveMinusOneOrEmptyForOtherTypes) {
  const std::wstring path = L"Software\\DorvTest\\Types";
  const wchar_t text[] = L"12";
  const wchar_t expand[] = L"%windir%\\x";
  const wchar_t multi[] = L"a\0b\0";
  const DWORD number = 7;
  const DWORD allOnes = 0xFFFFFFFF;
  const BYTE binary[4] = {1, 0, 0, 0};
  const unsigned long long quad = 5;
  SetRaw(path, L"sz", REG_SZ, text, sizeof text);
  SetRaw(path, L"expand", REG_EXPAND_SZ, expand, sizeof expand);
  // Only the two characters of "12" are stored, without their terminating null, yet the string
  // reader still yields "12".
  SetRaw(path, L"unterminated", REG_SZ, text, 2 * sizeof(wchar_t));
  SetRaw(path, L"multi", REG_MULTI_SZ, multi, sizeof multi);
  SetRaw(path, L"dword", REG_DWORD, &number, sizeof number);
  // An all-ones DWORD reads back as -1, the same result as a missing or wrongly typed value.
  SetRaw(path, L"ones", REG_DWORD, &allOnes, sizeof allOnes);
  SetRaw(path, L"binary", REG_BINARY, binary, sizeof binary);
  SetRaw(path, L"qword", REG_QWORD, &quad, sizeof quad);

  const struct {
    const wchar_t* Name;
    std::int32_t Integer;
    const wchar_t* Text;
    std::optional<std::uint32_t> Type;
  } cases[] = {
      {L"sz", -1, L"12", REG_SZ},           {L"expand", -1, L"%windir%\\x", REG_EXPAND_SZ},
      {L"unterminated", -1, L"12", REG_SZ}, {L"multi", -1, L"", REG_MULTI_SZ},
      {L"dword", 7, L"", REG_DWORD},        {L"ones", -1, L"", REG_DWORD},
      {L"binary", -1, L"", REG_BINARY},     {L"qword", -1, L"", REG_QWORD},
      {L"absent", -1, L"", std::nullopt},
  };
  // ReadRegInteger accepts only REG_DWORD and gives -1 for every other type. The string reader
  // takes REG_SZ and REG_EXPAND_SZ and leaves %windir% unexpanded. RegValueType is nullopt only
  // for an absent value.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, path, c.Name, kAll), c.Integer) << c.Name;
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path, c.Name), c.Text) << c.Name;
    EXPECT_EQ(RegValueType(HKEY_CURRENT_USER, path, c.Name, kAll), c.Type) << c.Name;
  }
  // A missing key reads the same as a missing value.
  EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, L"Software\\DorvTest\\NoKey", L"dword", kAll), -1);
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, L"Software\\DorvTest\\NoKey", L"sz"), L"");
}

// Even with create false, the write makes both missing levels of the path. A negative number
// round-trips through the stored DWORD.
TEST(Registry, WriteCreatesAMissingKeyEvenWithoutTheCreateFlag) {
  const std::wstring path = L"Software\\DorvTest\\Fresh\\Deeper";
  EXPECT_TRUE(WriteRegInteger(HKEY_CURRENT_USER, path, L"value", -5, false, kAll));
  EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, path, L"value", kAll), -5);
  EXPECT_TRUE(WriteRegInteger(HKEY_CURRENT_USER, path, L"value", 9, true, kAll));
  EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, path, L"value", kAll), 9);
  // CreateRegKey on a key that already exists succeeds. The second DeleteRegValue fails because
  // the value is already gone.
  EXPECT_TRUE(win32::CreateRegKey(HKEY_CURRENT_USER, path, kAll)) << "an existing key";
  EXPECT_TRUE(win32::DeleteRegValue(HKEY_CURRENT_USER, path, L"value", kAll));
  EXPECT_EQ(RegValueType(HKEY_CURRENT_USER, path, L"value", kAll), std::nullopt);
  EXPECT_FALSE(win32::DeleteRegValue(HKEY_CURRENT_USER, path, L"value", kAll));
}

// The protected DACL allows only key-read rights to Everyone, so any later request for write
// access is refused. Reads still succeed although the helpers are given the full mask.
TEST(Registry, ReadOnlyKeyReadsWithFullAccessMaskButRefusesWrites) {
  const std::wstring path = L"Software\\DorvTest\\ReadOnly";
  ASSERT_TRUE(WriteRegInteger(HKEY_CURRENT_USER, path, L"number", 3, true, kAll));
  const wchar_t text[] = L"kept";
  SetRaw(path, L"text", REG_SZ, text, sizeof text);
  PSECURITY_DESCRIPTOR readOnly = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
      L"D:P(A;;KR;;;WD)", SDDL_REVISION_1, &readOnly, nullptr));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  ASSERT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, readOnly), ERROR_SUCCESS);
  RegCloseKey(key);
  LocalFree(readOnly);

  EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, path, L"number", kAll), 3);
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path, L"text"), L"kept");
  EXPECT_EQ(RegValueType(HKEY_CURRENT_USER, path, L"number", kAll), REG_DWORD);
  EXPECT_FALSE(WriteRegInteger(HKEY_CURRENT_USER, path, L"number", 4, false, kAll));
  EXPECT_FALSE(win32::CreateRegKey(HKEY_CURRENT_USER, path, kAll));
  EXPECT_FALSE(win32::DeleteRegValue(HKEY_CURRENT_USER, path, L"number", kAll));
  // The refused write left the stored value unchanged.
  EXPECT_EQ(ReadRegInteger(HKEY_CURRENT_USER, path, L"number", kAll), 3);
}

// ReadRegValue returns the type and the exact bytes, including a string's terminating nulls.
// WriteRegValue stores those bytes back unchanged into another key.
TEST(Registry, RawValuesReadAndWriteByteForByte) {
  const std::wstring from = L"Software\\DorvTest\\RawFrom";
  const std::wstring to = L"Software\\DorvTest\\RawTo";
  const wchar_t text[] = L"12";
  const BYTE binary[5] = {1, 0, 0, 0, 9};
  const DWORD number = 0xFFFFFFFF;
  SetRaw(from, L"sz", REG_SZ, text, sizeof text);
  // Three bytes cover "1" and only the low byte of "2". No wide string can hold that, but the raw
  // path keeps all three bytes.
  SetRaw(from, L"unterminated", REG_SZ, text, 3);  // an odd byte count
  SetRaw(from, L"binary", REG_BINARY, binary, sizeof binary);
  SetRaw(from, L"dword", REG_DWORD, &number, sizeof number);
  // A zero-length value reads as its type with an empty byte vector, not as absent.
  SetRaw(from, L"empty", REG_BINARY, nullptr, 0);
  ASSERT_TRUE(win32::CreateRegKey(HKEY_CURRENT_USER, to, kAll));
  const struct {
    const wchar_t* Name;
    TRegRawValue Expected;
  } cases[] = {
      {L"sz", {REG_SZ, {'1', 0, '2', 0, 0, 0}}},
      {L"unterminated", {REG_SZ, {'1', 0, '2'}}},
      {L"binary", {REG_BINARY, {1, 0, 0, 0, 9}}},
      {L"dword", {REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}}},
      {L"empty", {REG_BINARY, {}}},
  };
  for (const auto& c : cases) {
    const auto read = win32::ReadRegValue(HKEY_CURRENT_USER, from, c.Name, kAll);
    ASSERT_TRUE(read.has_value()) << c.Name;
    EXPECT_EQ(*read, c.Expected) << c.Name;
    EXPECT_TRUE(win32::WriteRegValue(HKEY_CURRENT_USER, to, c.Name, *read, kAll)) << c.Name;
    EXPECT_EQ(win32::ReadRegValue(HKEY_CURRENT_USER, to, c.Name, kAll), c.Expected) << c.Name;
  }
  EXPECT_EQ(win32::ReadRegValue(HKEY_CURRENT_USER, from, L"absent", kAll), std::nullopt);
  // The key is not created for a write.
  EXPECT_FALSE(win32::WriteRegValue(HKEY_CURRENT_USER, L"Software\\DorvTest\\NoRawKey", L"v",
                                    {REG_DWORD, {1, 0, 0, 0}}, kAll));
  // The failed write left no value behind either.
  EXPECT_EQ(RegValueType(HKEY_CURRENT_USER, L"Software\\DorvTest\\NoRawKey", L"v", kAll),
            std::nullopt);
}

// HKLM\SOFTWARE has a 32-bit and a 64-bit view for a 32-bit program on 64-bit Windows;
// HKLM\SYSTEM is shared. On 32-bit Windows there is one view and the view bits do nothing.
TEST(Registry, ViewsOfThe32BitProgram) {
  // Only on a 64-bit prefix do the two views hold different values.
  const bool split = DORV_TEST_WINDOWS64 != 0;
  const std::wstring path = L"SOFTWARE\\DorvViews";
  HKEY lm = HKEY_LOCAL_MACHINE;
  // The 64 is written with kAll64 and create set, then the 32 with kAll. On a split prefix these
  // land in different views, so both survive.
  ASSERT_TRUE(WriteRegInteger(lm, path, L"v", 64, true, kAll64));
  ASSERT_TRUE(WriteRegInteger(lm, path, L"v", 32, false, kAll));
  EXPECT_EQ(ReadRegInteger(lm, path, L"v", kAll64), split ? 64 : 32);
  EXPECT_EQ(ReadRegInteger(lm, path, L"v", kAll), 32);
  EXPECT_EQ(ReadRegInteger(lm, path, L"v", kAll32), 32);
  EXPECT_EQ(ReadRegInteger(lm, path, L"v", KEY_READ | KEY_WOW64_64KEY), split ? 64 : 32);

  // Any mask but exactly KEY_ALL_ACCESS creates the key in the 64-bit view first, so opening it
  // without the create flag in the 32-bit view finds nothing there.
  const std::wstring fresh = L"SOFTWARE\\DorvViewsFresh";
  // On a 64-bit prefix this write reports failure and leaves no value readable through kAll32.
  // With a single view it succeeds.
  EXPECT_EQ(WriteRegInteger(lm, fresh, L"w", 1, false, kAll32), !split);
  EXPECT_TRUE(win32::RegValueType(lm, fresh, L"w", kAll32).has_value() == !split);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(lm, fresh.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key), ERROR_SUCCESS);
  if (key != nullptr) RegCloseKey(key);
  key = nullptr;
  const LSTATUS in32 = RegOpenKeyExW(lm, fresh.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key);
  EXPECT_EQ(in32 == ERROR_SUCCESS, !split);
  if (key != nullptr) RegCloseKey(key);

  // SYSTEM is not split, so a value written through kAll64 reads the same through kAll and kAll32.
  const std::wstring shared = L"SYSTEM\\DorvShared";
  ASSERT_TRUE(WriteRegInteger(lm, shared, L"s", 11, true, kAll64));
  EXPECT_EQ(ReadRegInteger(lm, shared, L"s", kAll), 11);
  EXPECT_EQ(ReadRegInteger(lm, shared, L"s", kAll32), 11);
}

}  // namespace
}  // namespace dorv
