/*
 * Builds the payload requirements by walking each runtime catalogue entry, its x86 part and its
 * x64 part when present, and turning each install step into a required file or a mask on a folder
 * rule. Files are kept once each, in first-seen order; masks for the same folder gather into one
 * rule.
 */
#include "tools/payload/payload_requirements.h"

#include <algorithm>

#include "app/runtime_catalogue.h"
#include "deploy/directx_files.h"

namespace dorv {
namespace {

// A linear search keeps only the first occurrence and its position, so a file named by several
// steps or parts is listed once.
void AddFile(TPayloadRequirements& requirements, std::filesystem::path file) {
  if (std::find(requirements.Files.begin(), requirements.Files.end(), file) ==
      requirements.Files.end()) {
    requirements.Files.push_back(std::move(file));
  }
}

void AddFolderMask(TPayloadRequirements& requirements, std::filesystem::path folder,
                   std::wstring_view mask) {
  auto rule = std::find_if(requirements.Folders.begin(), requirements.Folders.end(),
                           [&](const TFolderRule& r) { return r.Folder == folder; });
  if (rule == requirements.Folders.end()) {
    requirements.Folders.push_back({std::move(folder), {}});
    rule = std::prev(requirements.Folders.end());
  }
  // Masks are appended as given, with no check for a mask already on the rule.
  rule->Masks.emplace_back(mask);
}

void AddPart(TPayloadRequirements& requirements, const TRuntimePart& part) {
  for (const TInstallStep& step : part.Steps) {
    switch (step.Kind) {
      case TStepKind::Package:
      case TStepKind::Setup:
        // Package and Setup steps each need the one file their path names.
        AddFile(requirements, PayloadRelativePath(step.Path));
        break;
      case TStepKind::FolderDeployment:
        // The step's Argument is taken as the mask of files the folder deployment copies.
        AddFolderMask(requirements, PayloadRelativePath(step.Path), step.Argument);
        break;
      case TStepKind::DirectXDeployment:
        // A DirectX part takes its DLLs from the folder it deletes afterwards: "DX9\DX9" for
        // x86, "DX9\DX9X64" for x64.
        for (std::wstring_view name : DirectXFiles) {
          AddFile(requirements, PayloadRelativePath(part.Folder) / name);
        }
        break;
    }
  }
}

}  // namespace

std::filesystem::path PayloadRelativePath(std::wstring_view cataloguePath) {
  std::filesystem::path relative;
  // Splits on backslashes and drops empty parts, so "\\2005X86\\vc_red.msi" becomes
  // 2005X86/vc_red.msi, and leading, doubled or trailing separators add nothing.
  while (!cataloguePath.empty()) {
    const std::size_t separator = cataloguePath.find(L'\\');
    const std::wstring_view part = cataloguePath.substr(0, separator);
    if (!part.empty()) relative /= part;
    if (separator == std::wstring_view::npos) break;
    cataloguePath.remove_prefix(separator + 1);
  }
  return relative;
}

TPayloadRequirements PayloadRequirements() {
  TPayloadRequirements requirements;
  for (const TRuntimeEntry& entry : RuntimeCatalogue()) {
    AddPart(requirements, entry.X86);
    if (entry.X64) AddPart(requirements, *entry.X64);
  }
  return requirements;
}

}  // namespace dorv
