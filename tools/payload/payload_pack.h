#pragma once
// Packs a payload folder the way the installer reads it: a 7z archive, LZMA2, headers encrypted
// with the payload password, the folder's entries at the archive root.

#include <filesystem>
#include <string>

namespace dorv {

// The password the installer hands to the engine, as the archive program takes it.
std::string PayloadPasswordSwitch();

struct TPackResult {
  bool Ok;
  std::string Message;  // why packing failed
};

// Runs `sevenZip` (the 7zz program) on the folder. The archive is written beside `archive` first
// and moved into place only when complete, so a failed run never leaves a stale or partial file.
TPackResult PackPayload(const std::filesystem::path& folder, const std::filesystem::path& archive,
                        const std::string& sevenZip);

}  // namespace dorv
