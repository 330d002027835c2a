// The fixed tables of the system file deployment, written out literally: the DirectX DLL names in
// their order and letter case, and the attribute words of deployable files and descendable
// folders. Each is compared with the code's table as a whole, so a changed, missing, extra or
// reordered entry fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "deploy/directx_files.h"
#include "deploy/folder_deployment.h"

namespace dorv {
namespace {

// Beyond matching the table, the expected list is in case-insensitive text order. That order puts
// xactengine2_10 before xactengine2_2 and d3dx10 before d3dx9.
TEST(DeployTables, DirectXNamesInOrderAndLetterCase) {
  const std::vector<std::wstring> expected = {
      L"d3dcompiler_33.dll", L"d3dcompiler_34.dll", L"d3dcompiler_35.dll", L"d3dcompiler_36.dll",
      L"D3DCompiler_37.dll", L"D3DCompiler_38.dll", L"D3DCompiler_39.dll", L"D3DCompiler_40.dll",
      L"D3DCompiler_41.dll", L"D3DCompiler_42.dll", L"D3DCompiler_43.dll", L"d3dcsx_42.dll",
      L"d3dcsx_43.dll",      L"d3dx10.dll",         L"d3dx10_33.dll",      L"d3dx10_34.dll",
      L"d3dx10_35.dll",      L"d3dx10_36.dll",      L"d3dx10_37.dll",      L"d3dx10_38.dll",
      L"d3dx10_39.dll",      L"d3dx10_40.dll",      L"d3dx10_41.dll",      L"d3dx10_42.dll",
      L"d3dx10_43.dll",      L"d3dx11_42.dll",      L"d3dx11_43.dll",      L"d3dx9_24.dll",
      L"d3dx9_25.dll",       L"d3dx9_26.dll",       L"d3dx9_27.dll",       L"d3dx9_28.dll",
      L"d3dx9_29.dll",       L"d3dx9_30.dll",       L"d3dx9_31.dll",       L"d3dx9_32.dll",
      L"d3dx9_33.dll",       L"d3dx9_34.dll",       L"d3dx9_35.dll",       L"d3dx9_36.dll",
      L"d3dx9_37.dll",       L"d3dx9_38.dll",       L"d3dx9_39.dll",       L"d3dx9_40.dll",
      L"d3dx9_41.dll",       L"d3dx9_42.dll",       L"d3dx9_43.dll",       L"x3daudio1_0.dll",
      L"x3daudio1_1.dll",    L"x3daudio1_2.dll",    L"X3DAudio1_3.dll",    L"X3DAudio1_4.dll",
      L"X3DAudio1_5.dll",    L"X3DAudio1_6.dll",    L"X3DAudio1_7.dll",    L"xactengine2_0.dll",
      L"xactengine2_1.dll",  L"xactengine2_10.dll", L"xactengine2_2.dll",  L"xactengine2_3.dll",
      L"xactengine2_4.dll",  L"xactengine2_5.dll",  L"xactengine2_6.dll",  L"xactengine2_7.dll",
      L"xactengine2_8.dll",  L"xactengine2_9.dll",  L"xactengine3_0.dll",  L"xactengine3_1.dll",
      L"xactengine3_2.dll",  L"xactengine3_3.dll",  L"xactengine3_4.dll",  L"xactengine3_5.dll",
      L"xactengine3_6.dll",  L"xactengine3_7.dll",  L"XAPOFX1_0.dll",      L"XAPOFX1_1.dll",
      L"XAPOFX1_2.dll",      L"XAPOFX1_3.dll",      L"XAPOFX1_4.dll",      L"XAPOFX1_5.dll",
      L"XAudio2_0.dll",      L"XAudio2_1.dll",      L"XAudio2_2.dll",      L"XAudio2_3.dll",
      L"XAudio2_4.dll",      L"XAudio2_5.dll",      L"XAudio2_6.dll",      L"XAudio2_7.dll",
      L"xinput1_1.dll",      L"xinput1_2.dll",      L"xinput1_3.dll",      L"xinput9_1_0.dll",
  };
  // Pins the count of the literal itself, so an accidental edit to the expected list is caught.
  // Deployment tests rely on the same 92 names, each with three commands.
  ASSERT_EQ(expected.size(), 92u);
  // Copied into a vector of wstring so that == compares the length and every name in order.
  const std::vector<std::wstring> actual(DirectXFiles.begin(), DirectXFiles.end());
  EXPECT_EQ(actual, expected);
}

// Tries every word below 0x10000 plus four with higher bits. Each predicate must be true for
// exactly the words in its own list. So 0x10020 must be rejected although its low part 0x20 is a
// deployable word, and 0x20010 must be rejected against folder word 0x10.
TEST(DeployTables, EveryListedAttributeWordAndNoOther) {
  std::vector<std::uint32_t> files;
  // files gets 0x01 to 0x0F (15 words), 0x20 to 0x27 (8 words) and 15 more below, 38 in all. 0x00
  // is not among them.
  for (std::uint32_t a = 0x01; a <= 0x0F; ++a) files.push_back(a);
  for (std::uint32_t a = 0x20; a <= 0x27; ++a) files.push_back(a);
  for (std::uint32_t a : {0x80u, 0x801u, 0x820u, 0x823u, 0x826u, 0x2000u, 0x2001u, 0x2003u, 0x2020u,
                          0x2023u, 0x2801u, 0x3126u, 0x4020u, 0x4023u, 0x6001u}) {
    files.push_back(a);
  }
  const std::vector<std::uint32_t> folders = {0x10,   0x11,   0x18,   0x19,   0x30,
                                              0x31,   0x810,  0x830,  0x2010, 0x2030,
                                              0x2810, 0x2830, 0x4010, 0x4030, 0x6030};
  // Membership is by exact equality, so a listed word with one more bit set counts as a different,
  // unlisted word.
  const auto listed = [](const std::vector<std::uint32_t>& table, std::uint32_t a) {
    return std::find(table.begin(), table.end(), a) != table.end();
  };
  // Every word below 0x10000 (all the attribute bits there are), and words with higher bits
  // whose low part is listed.
  std::vector<std::uint32_t> words;
  for (std::uint32_t a = 0; a < 0x10000; ++a) words.push_back(a);
  for (std::uint32_t a : {0x10020u, 0x20010u, 0x80000020u, 0xFFFFFFFFu}) words.push_back(a);
  for (const std::uint32_t a : words) {
    // ASSERT stops at the first mismatch, so a broken predicate yields one failure instead of
    // thousands. The word is printed in hex.
    ASSERT_EQ(IsDeployableFileAttribute(a), listed(files, a)) << std::hex << a;
    ASSERT_EQ(IsDescendableFolderAttribute(a), listed(folders, a)) << std::hex << a;
  }
}

}  // namespace
}  // namespace dorv
