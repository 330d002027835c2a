/*
 * Copies runtime files into the system folder and registers them, one file at a time.
 * DeployFolderFiles lists a folder by mask and passes each file with an accepted attribute value
 * to DeploySystemFile. When asked to, it then descends into accepted sub-folders.
 */
#include "deploy/folder_deployment.h"

#include <algorithm>
#include <array>

#include "platform/folder_tree.h"

namespace dorv {
namespace {

// clang-format off
constexpr auto kFileAttributes = std::to_array<std::uint32_t>({
    0x01,   0x02,   0x03,   0x04,   0x05,   0x06,   0x07,   0x08,   0x09,   0x0A,   0x0B,   0x0C,
    0x0D,   0x0E,   0x0F,   0x20,   0x21,   0x22,   0x23,   0x24,   0x25,   0x26,   0x27,   0x80,
    0x801,  0x820,  0x823,  0x826,  0x2000, 0x2001, 0x2003, 0x2020, 0x2023, 0x2801, 0x3126, 0x4020,
    0x4023, 0x6001});

constexpr auto kFolderAttributes = std::to_array<std::uint32_t>({
    0x10,   0x11,   0x18,   0x19,   0x30,   0x31,   0x810, 0x830,
    0x2010, 0x2030, 0x2810, 0x2830, 0x4010, 0x4030, 0x6030});
// clang-format on

}  // namespace

// Only the exact attribute values in the list pass. A value with any other combination of bits,
// even a single extra flag, is skipped.
bool IsDeployableFileAttribute(std::uint32_t attributes) {
  return std::find(kFileAttributes.begin(), kFileAttributes.end(), attributes) !=
         kFileAttributes.end();
}

bool IsDescendableFolderAttribute(std::uint32_t attributes) {
  return std::find(kFolderAttributes.begin(), kFolderAttributes.end(), attributes) !=
         kFolderAttributes.end();
}

std::wstring SystemFolderPath(const IEnvironment& environment, const std::wstring& name) {
  return environment.Variable(L"windir") + L"\\System32\\" + name;
}

void DeploySystemFile(TDeployHost& host, const std::wstring& source, const std::wstring& name) {
  // A failed copy (a target in use) does not stop the commands: they act on what is there.
  host.Files.Copy(source, SystemFolderPath(host.Environment, name), false);
  // The -1 and 0 match TStepRecorder's wait-until-end and hidden values, so through the recorder
  // these commands are classified, logged and counted.
  host.Processes.RunCommand(L"cmd /c Regsvr32 /s " + SystemFolderPath(host.Environment, name), -1,
                            0);
  host.Processes.RunCommand(L"cmd /c cacls " + SystemFolderPath(host.Environment, name) +
                                L" /e /g \"NT SERVICE\\TrustedInstaller\":f",
                            -1, 0);
  host.Processes.RunCommand(
      L"cmd /c cacls " + SystemFolderPath(host.Environment, name) + L" /e /g Users:r", -1, 0);
  // The source is removed only after all three commands. Through the recorder, this also ends the
  // file's deployment.
  host.Files.Remove(source);
}

void DeployFolderFiles(TDeployHost& host, const std::wstring& folder, const std::wstring& mask,
                       bool recurse) {
  const std::wstring base = WithTrailingBackslash(folder);
  for (const TFindEntry& entry : host.Files.FindEntries(base + mask)) {
    if (!IsDeployableFileAttribute(entry.Attributes) || IsDotEntry(entry.Name)) continue;
    DeploySystemFile(host, base + entry.Name, entry.Name);
  }
  if (!recurse) return;
  // Sub-folders are listed with * rather than the mask, so a folder whose name misses the mask is
  // still searched, and the mask is applied again inside it.
  for (const TFindEntry& entry : host.Files.FindEntries(base + L"*")) {
    if (!IsDescendableFolderAttribute(entry.Attributes) || IsDotEntry(entry.Name)) continue;
    DeployFolderFiles(host, base + entry.Name, mask, recurse);
  }
}

}  // namespace dorv
