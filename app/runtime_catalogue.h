#pragma once
// The fixed, ordered list of the eight runtimes and the steps that install each of them from the
// unpacked payload.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorv {

enum class TStepKind {
  Package,            // a Windows Installer package run through msiexec
  Setup,              // a vendor setup program with its quiet switches
  FolderDeployment,   // DeployFolderFiles of a folder, sub-folders included
  DirectXDeployment,  // DeployDirectXX86 or DeployDirectXX64 of the DirectX folder
};

struct TInstallStep {
  TStepKind Kind;
  std::wstring_view Path;      // below UnpackRoot: the package, the setup program or the folder
  std::wstring_view Argument;  // the switches of a package or setup; the mask of a deployment
};

struct TRuntimePart {
  std::wstring_view StatusEnglish;
  std::wstring_view StatusChinese;
  std::vector<TInstallStep> Steps;
  std::wstring_view Folder;  // below UnpackRoot, deleted once the steps are done
};

struct TRuntimeEntry {
  std::wstring_view CheckBox;
  std::wstring_view Caption;
  TRuntimePart X86;
  std::optional<TRuntimePart> X64;
};

const std::vector<TRuntimeEntry>& RuntimeCatalogue();

// The command line of a package or setup step. The setup program's path is quoted, so an unpack
// root with blanks works and no shorter path is tried first.
std::wstring StepCommandLine(const TInstallStep& step, const std::wstring& unpackRoot);

// "cmd /c rd /s /q" of a part's folder, for when deleting it left something behind.
std::wstring FallbackDeleteCommand(std::wstring_view folder, const std::wstring& unpackRoot);

}  // namespace dorv
