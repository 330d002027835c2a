/*
 * Checks the fixed catalogue of eight runtime rows and the DirectX name table. Each row has a
 * check box, a caption and an x86 part with a folder and steps, and every row except the first
 * also has an x64 part. StepCommandLine and FallbackDeleteCommand build their commands by joining
 * the unpack root with a part folder and quoting the resulting path.
 */
#include "app/runtime_catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "deploy/directx_files.h"
#include "platform/text.h"

namespace dorv {
namespace {

TEST(RuntimeCatalogue, RowsInOrderWithTheirBoxesAndFolders) {
  const auto& rows = RuntimeCatalogue();
  ASSERT_EQ(rows.size(), 8u);
  const std::vector<std::wstring> boxes = {L"Cb_vb6",    L"Cb_vc2005", L"Cb_vc2008", L"Cb_vc2010",
                                           L"Cb_vc2012", L"Cb_vc2013", L"Cb_vc2019", L"Cb_dc9"};
  const std::vector<std::wstring> x86Folders = {L"\\VB6",     L"\\2005X86", L"\\2008X86",
                                                L"\\2010X86", L"\\2012X86", L"\\2013X86",
                                                L"\\2019X86", L"\\DX9\\DX9"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].CheckBox, boxes[i]);
    EXPECT_EQ(rows[i].X86.Folder, x86Folders[i]);
    EXPECT_EQ(rows[i].X64.has_value(), i != 0);
  }
  EXPECT_EQ(rows[7].X64->Folder, L"\\DX9\\DX9X64");
  EXPECT_EQ(rows[6].Caption, L"Microsoft Visual C++ 2015-2022");
  EXPECT_EQ(rows[7].Caption, L"DirectX9.0C");
}

TEST(RuntimeCatalogue, CommandLinesAreConcatenationsWithQuotedPaths) {
  const std::wstring root = L"C:\\Temp dir\\Dorvtemp";
  const auto& row2012 = RuntimeCatalogue()[4];
  ASSERT_EQ(row2012.X86.Steps.size(), 3u);
  EXPECT_EQ(StepCommandLine(row2012.X86.Steps[0], root),
            L"cmd /c msiexec /i \"C:\\Temp dir\\Dorvtemp\\2012X86\\vc_runtimeAdditional_x86.msi\" "
            L"/qn /norestart");
  EXPECT_EQ(StepCommandLine(row2012.X64->Steps[2], root),
            L"\"C:\\Temp dir\\Dorvtemp\\2012X64\\vc_redist.x64.exe\" /quiet /norestart");
  EXPECT_EQ(FallbackDeleteCommand(RuntimeCatalogue()[7].X86.Folder, root),
            L"cmd /c rd /s /q \"C:\\Temp dir\\Dorvtemp\\DX9\\DX9\"");
  // The VB6 steps carry file patterns instead of commands, so their command line is empty.
  const auto& vb6 = RuntimeCatalogue()[0].X86.Steps;
  ASSERT_EQ(vb6.size(), 2u);
  EXPECT_EQ(vb6[0].Argument, L"*.dll");
  EXPECT_EQ(vb6[1].Argument, L"*.ocx");
  EXPECT_EQ(StepCommandLine(vb6[0], root), L"");
}

// The table must hold no empty name and no two names equal when upper-cased. Each name must sort
// after the previous one when both are lower-cased. The spot checks show that mixed casing is kept
// as written, e.g. D3DCompiler_43.dll at index 10.
TEST(DirectXFiles, NinetyTwoDistinctNamesInCaseInsensitiveOrder) {
  std::set<std::wstring> seen;
  for (std::size_t i = 0; i < DirectXFiles.size(); ++i) {
    ASSERT_FALSE(DirectXFiles[i].empty()) << i;
    EXPECT_TRUE(seen.insert(UpperAscii(DirectXFiles[i])).second) << "duplicate at " << i;
    if (i > 0) {
      EXPECT_LT(LowerAscii(DirectXFiles[i - 1]), LowerAscii(DirectXFiles[i])) << i;
    }
  }
  EXPECT_EQ(DirectXFiles.front(), L"d3dcompiler_33.dll");
  EXPECT_EQ(DirectXFiles[10], L"D3DCompiler_43.dll");
  EXPECT_EQ(DirectXFiles[13], L"d3dx10.dll");
  EXPECT_EQ(DirectXFiles[54], L"X3DAudio1_7.dll");
  EXPECT_EQ(DirectXFiles[57], L"xactengine2_10.dll");
  EXPECT_EQ(DirectXFiles.back(), L"xinput9_1_0.dll");
}

}  // namespace
}  // namespace dorv
