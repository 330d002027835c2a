/*
 * Holds the fixed list of runtimes the program can install and turns their steps into commands.
 * Each row has an x86 part and an optional x64 part. Each part lists its steps in run order and
 * names the unpacked folder deleted after it. The list is built once and shared, so a row index
 * means the same runtime to the check boxes on the UI thread and to the worker. StepCommandLine
 * and FallbackDeleteCommand put the unpack root in front of a step's or folder's relative path.
 */
#include "app/runtime_catalogue.h"

namespace dorv {
namespace {

// Appended verbatim after the quoted path of a package or setup program.
constexpr std::wstring_view kPackageSwitches = L" /qn /norestart";
constexpr std::wstring_view kSetupSwitches = L" /quiet /norestart";

TInstallStep Package(std::wstring_view path) {
  return {TStepKind::Package, path, kPackageSwitches};
}
TInstallStep Setup(std::wstring_view path) {
  return {TStepKind::Setup, path, kSetupSwitches};
}

// Row order is both the install order and the check-box row index read through IsSelected. Each
// row holds a name, a caption, the x86 part and an optional x64 part. Each part holds its English
// and Chinese status, its steps and its folder.
std::vector<TRuntimeEntry> BuildCatalogue() {
  std::vector<TRuntimeEntry> rows;
  // No x64 part, so even on 64-bit Windows only the x86 part runs. Its two steps deploy the .dll
  // files, then the .ocx files, of one folder.
  rows.push_back({L"Cb_vb6",
                  L"Visual Basic Virtual Machine 6",
                  {L"Installing Visual Basic Virtual Machine 6",
                   L"正在安装 Visual Basic Virtual Machine 6",
                   {{TStepKind::FolderDeployment, L"\\VB6", L"*.dll"},
                    {TStepKind::FolderDeployment, L"\\VB6", L"*.ocx"}},
                   L"\\VB6"},
                  std::nullopt});
  rows.push_back({L"Cb_vc2005",
                  L"Microsoft Visual C++ 2005",
                  {L"Installing Microsoft Visual C++ 2005 [x86]",
                   L"正在安装 Microsoft Visual C++ 2005 [x86]",
                   {Package(L"\\2005X86\\vc_red.msi")},
                   L"\\2005X86"},
                  TRuntimePart{L"Installing Microsoft Visual C++ 2005 [x64]",
                               L"正在安装 Microsoft Visual C++ 2005 [x64]",
                               {Package(L"\\2005X64\\vc_red.msi")},
                               L"\\2005X64"}});
  rows.push_back({L"Cb_vc2008",
                  L"Microsoft Visual C++ 2008",
                  {L"Installing Microsoft Visual C++ 2008 [x86]",
                   L"正在安装 Microsoft Visual C++ 2008[x86]",
                   {Package(L"\\2008X86\\vc_red.msi")},
                   L"\\2008X86"},
                  TRuntimePart{L"Installing Microsoft Visual C++ 2008 [x64]",
                               L"正在安装 Microsoft Visual C++ 2008[x64]",
                               {Package(L"\\2008X64\\vc_red.msi")},
                               L"\\2008X64"}});
  rows.push_back({L"Cb_vc2010",
                  L"Microsoft Visual C++ 2010",
                  {L"Installing Microsoft Visual C++ 2010 [x86]",
                   L"正在安装 Microsoft Visual C++ 2010 [x86]",
                   {Package(L"\\2010X86\\vc_red.msi")},
                   L"\\2010X86"},
                  TRuntimePart{L"Installing Microsoft Visual C++ 2010 [x64]",
                               L"正在安装 Microsoft Visual C++ 2010 [x64]",
                               {Package(L"\\2010X64\\vc_red.msi")},
                               L"\\2010X64"}});
  // Three steps in order: two packages, then the setup program, all from the same folder.
  rows.push_back(
      {L"Cb_vc2012",
       L"Microsoft Visual C++ 2012",
       {L"Installing Microsoft Visual C++ 2012 [x86]",
        L"正在安装 Microsoft Visual C++ 2012 [x86]",
        {Package(L"\\2012X86\\vc_runtimeAdditional_x86.msi"),
         Package(L"\\2012X86\\vc_runtimeMinimum_x86.msi"), Setup(L"\\2012X86\\vc_redist.x86.exe")},
        L"\\2012X86"},
       TRuntimePart{L"Installing Microsoft Visual C++ 2012 [x64]",
                    L"正在安装 Microsoft Visual C++ 2012[x64]",
                    {Package(L"\\2012X64\\vc_runtimeAdditional_x64.msi"),
                     Package(L"\\2012X64\\vc_runtimeMinimum_x64.msi"),
                     Setup(L"\\2012X64\\vc_redist.x64.exe")},
                    L"\\2012X64"}});
  rows.push_back(
      {L"Cb_vc2013",
       L"Microsoft Visual C++ 2013",
       {L"Installing Microsoft Visual C++ 2013 [x86]",
        L"正在安装 Microsoft Visual C++ 2013[x86]",
        {Package(L"\\2013X86\\vc_runtimeAdditional_x86.msi"),
         Package(L"\\2013X86\\vc_runtimeMinimum_x86.msi"), Setup(L"\\2013X86\\vc_redist.x86.exe")},
        L"\\2013X86"},
       TRuntimePart{L"Installing Microsoft Visual C++ 2013 [x64]",
                    L"正在安装 Microsoft Visual C++ 2013 [x64]",
                    {Package(L"\\2013X64\\vc_runtimeAdditional_x64.msi"),
                     Package(L"\\2013X64\\vc_runtimeMinimum_x64.msi"),
                     Setup(L"\\2013X64\\vc_redist.x64.exe")},
                    L"\\2013X64"}});
  rows.push_back({L"Cb_vc2019",
                  L"Microsoft Visual C++ 2015-2022",
                  {L"Installing Microsoft Visual C++ 2015-2022 [x86]",
                   L"正在安装 Microsoft Visual C++ 2015-2022 [x86]",
                   {Setup(L"\\2019X86\\vc_redist.x86.exe")},
                   L"\\2019X86"},
                  TRuntimePart{L"Installing Microsoft Visual C++ 2015-2022 [x64]",
                               L"正在安装 Microsoft Visual C++ 2015-2022 [x64]",
                               {Setup(L"\\2019X64\\vc_redist.x64.exe")},
                               L"\\2019X64"}});
  // Both parts use the same "\DX9" path; RunPart's x64 flag picks the deployment. Each part
  // deletes only its own subfolder afterwards.
  rows.push_back({L"Cb_dc9",
                  L"DirectX9.0C",
                  {L"Installing DirectX9.0C [x86]",
                   L"正在安装 DirectX9.0C [x86]",
                   {{TStepKind::DirectXDeployment, L"\\DX9", L""}},
                   L"\\DX9\\DX9"},
                  TRuntimePart{L"Installing DirectX9.0C [x64]",
                               L"正在安装 DirectX9.0C [x64]",
                               {{TStepKind::DirectXDeployment, L"\\DX9", L""}},
                               L"\\DX9\\DX9X64"}});
  return rows;
}

}  // namespace

const std::vector<TRuntimeEntry>& RuntimeCatalogue() {
  // Built on the first call and kept for the program's life, so references and row indices stay
  // the same for every caller.
  static const std::vector<TRuntimeEntry> catalogue = BuildCatalogue();
  return catalogue;
}

// With root "C:\U", the 2005 x86 package gives cmd /c msiexec /i "C:\U\2005X86\vc_red.msi" /qn
// /norestart. The 2015-2022 x86 setup gives "C:\U\2019X86\vc_redist.x86.exe" /quiet /norestart.
// Deployment steps have no command line and give an empty string.
std::wstring StepCommandLine(const TInstallStep& step, const std::wstring& unpackRoot) {
  std::wstring path = unpackRoot;
  path += step.Path;
  switch (step.Kind) {
    case TStepKind::Package:
      return L"cmd /c msiexec /i \"" + path + L"\"" + std::wstring(step.Argument);
    case TStepKind::Setup:
      return L"\"" + path + L"\"" + std::wstring(step.Argument);
    case TStepKind::FolderDeployment:
    case TStepKind::DirectXDeployment:
      break;
  }
  return {};
}

std::wstring FallbackDeleteCommand(std::wstring_view folder, const std::wstring& unpackRoot) {
  // Root "C:\U" with folder "\2005X86" gives cmd /c rd /s /q "C:\U\2005X86", which removes the
  // whole tree without asking.
  return L"cmd /c rd /s /q \"" + unpackRoot + std::wstring(folder) + L"\"";
}

}  // namespace dorv
