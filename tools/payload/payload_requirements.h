#pragma once
// What a payload folder must hold for every install step to find its file, derived from the
// runtime catalogue and the DirectX file list the program itself uses.

#include <filesystem>
#include <string>
#include <vector>

namespace dorv {

// A folder whose deployment copies whatever matches its masks, at any depth.
struct TFolderRule {
  std::filesystem::path Folder;  // relative to the payload root
  std::vector<std::wstring> Masks;
};

struct TPayloadRequirements {
  std::vector<std::filesystem::path> Files;  // relative to the payload root, catalogue order
  std::vector<TFolderRule> Folders;
};

TPayloadRequirements PayloadRequirements();

// A catalogue path below the unpack root ("\\2005X86\\vc_red.msi") as a relative path.
std::filesystem::path PayloadRelativePath(std::wstring_view cataloguePath);

}  // namespace dorv
