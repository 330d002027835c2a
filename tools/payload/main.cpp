// dorv-payload-pack: validates a folder of runtime redistributables against the installer's
// catalogue and packs it as the installer's payload archive.

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "tools/payload/payload_check.h"
#include "tools/payload/payload_pack.h"
#include "tools/payload/payload_requirements.h"

namespace {

// Printed by Usage for any argument list that matches none of the three forms.
constexpr const char* kUsage =
    "usage: dorv-payload-pack [--7zz PROGRAM] FOLDER ARCHIVE  check FOLDER, then pack it\n"
    "       dorv-payload-pack --check FOLDER                 check FOLDER only\n"
    "       dorv-payload-pack --list                         print the files a payload holds\n";

// Exit code 2 marks a usage error, kept apart from 1, which marks a failed check or pack.
int Usage() {
  std::cerr << kUsage;
  return 2;
}

// Prints every missing item; true when there is none.
bool Check(const std::filesystem::path& folder) {
  // The error_code overload keeps a missing or unreadable path from throwing; is_directory then
  // returns false and the message below is printed.
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::cerr << "dorv-payload-pack: " << folder.string() << " is not a folder\n";
    return false;
  }
  // Every missing item is printed on its own line before the total, so all gaps in the folder show
  // in one run.
  const auto missing = dorv::FindMissingPayloadItems(folder, dorv::PayloadRequirements());
  for (const dorv::TMissingItem& item : missing) {
    std::cerr << "missing: " << item.Path.string();
    if (!item.Note.empty()) std::cerr << " (" << item.Note << ")";
    std::cerr << '\n';
  }
  if (!missing.empty()) {
    std::cerr << "dorv-payload-pack: " << missing.size() << " item(s) missing in "
              << folder.string() << '\n';
  }
  return missing.empty();
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0], the program name, is skipped.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && arguments[0] == "--list") {
    const dorv::TPayloadRequirements requirements = dorv::PayloadRequirements();
    for (const auto& file : requirements.Files) std::cout << file.generic_string() << '\n';
    return 0;
  }
  if (arguments.size() == 2 && arguments[0] == "--check") return Check(arguments[1]) ? 0 : 1;

  std::string sevenZip = "7zz";
  // The --7zz option is taken only at the front and only when exactly two more arguments follow;
  // erasing its two entries leaves FOLDER ARCHIVE for the test below.
  if (arguments.size() == 4 && arguments[0] == "--7zz") {
    sevenZip = arguments[1];
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  // A leading "--" here catches an unknown option, or --list or --check given with the wrong
  // count.
  if (arguments.size() != 2 || arguments[0].starts_with("--")) return Usage();
  // Packing starts only after the check passes, so an incomplete folder never reaches the archive
  // program.
  if (!Check(arguments[0])) return 1;
  const dorv::TPackResult packed = dorv::PackPayload(arguments[0], arguments[1], sevenZip);
  if (!packed.Ok) {
    std::cerr << "dorv-payload-pack: " << packed.Message << '\n';
    return 1;
  }
  return 0;
}
