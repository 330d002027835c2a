/*
 * Packs a payload folder by running the archive program as a child process inside the folder,
 * naming each top-level entry in sorted order so the entries land at the archive root. The archive
 * is written to a ".partial" file beside the target, which is renamed onto the target only after
 * the program exits with code 0. A failed run or rename removes the partial file before the
 * failure is returned.
 */
#include "tools/payload/payload_pack.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "payload/unpack_payload.h"

namespace dorv {
namespace {

namespace fs = std::filesystem;

// Runs the program in `directory` and returns its exit code, or a message when it did not run
// to an end.
TPackResult Run(const std::vector<std::string>& arguments, const fs::path& directory) {
  std::vector<char*> argv;
  // execvp takes non-const char pointers into the strings of arguments, and the list must end with
  // a null pointer.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0)
    return {false, std::string("cannot start ") + arguments[0] + ": " + std::strerror(errno)};
  if (child == 0) {
    // After fork the child leaves only through exec or _exit, so the parent's stream buffers are
    // not flushed a second time; 126 reports a failed chdir, 127 a failed exec.
    if (chdir(directory.c_str()) != 0) _exit(126);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  // waitpid is retried when a signal interrupts it; any other error gives up.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return {false, std::string("waiting for ") + arguments[0] + " failed"};
  }
  if (!WIFEXITED(status)) return {false, arguments[0] + " was ended by a signal"};
  const int code = WEXITSTATUS(status);
  // 127 is the code the child uses when execvp fails, so it is reported as a program that could
  // not be started.
  if (code == 127) return {false, "cannot run " + arguments[0]};
  if (code != 0) return {false, arguments[0] + " failed with exit code " + std::to_string(code)};
  return {true, {}};
}

}  // namespace

std::string PayloadPasswordSwitch() {
  std::string text = "-p";
  // The password is plain ASCII.
  for (const wchar_t* c = kPayloadPassword; *c != L'\0'; ++c) text += static_cast<char>(*c);
  return text;
}

TPackResult PackPayload(const fs::path& folder, const fs::path& archive,
                        const std::string& sevenZip) {
  std::error_code error;
  const fs::path target = fs::absolute(archive, error);
  if (error) return {false, "bad archive path " + archive.string()};
  // The archive program appends to an existing archive, so it always starts from no file.
  const fs::path partial = target.string() + ".partial";
  fs::remove(partial, error);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);

  std::vector<std::string> entries;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(it->path().filename().string());
  }
  if (error) return {false, "cannot read " + folder.string() + ": " + error.message()};
  if (entries.empty()) return {false, folder.string() + " is empty"};
  // Sorting gives the archive program the same argument order whatever order the directory listing
  // returns.
  std::sort(entries.begin(), entries.end());

  std::vector<std::string> arguments = {
      sevenZip, "a",     "-t7z", "-m0=lzma2",     "-mhe=on", PayloadPasswordSwitch(),
      "-bso0",  "-bsp0", "--",   partial.string()};
  arguments.insert(arguments.end(), entries.begin(), entries.end());
  // The working directory is the folder, so the bare entry names resolve there and are stored at
  // the archive root.
  TPackResult result = Run(arguments, folder);
  if (!result.Ok) {
    fs::remove(partial, error);
    return result;
  }
  fs::rename(partial, target, error);
  if (error) {
    fs::remove(partial, error);
    return {false, "cannot write " + target.string() + ": " + error.message()};
  }
  return {true, {}};
}

}  // namespace dorv
