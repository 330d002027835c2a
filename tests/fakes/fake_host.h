#pragma once
// Fakes of the host views for native tests: environment and probes here, files, processes,
// registry and resources in their own headers.

#include <map>
#include <set>
#include <string>

#include "platform/host.h"
#include "platform/text.h"
#include "tests/fakes/fake_file_system.h"
#include "tests/fakes/fake_module_strings.h"
#include "tests/fakes/fake_processes.h"
#include "tests/fakes/fake_registry.h"
#include "tests/fakes/fake_resources.h"

namespace dorv::test {

class TFakeEnvironment final : public IEnvironment {
 public:
  std::map<std::wstring, std::wstring> Values;
  std::wstring Variable(std::wstring_view name) const override {
    // Windows looks environment names up without regard to case.
    for (const auto& [key, value] : Values) {
      if (UpperAscii(key) == UpperAscii(name)) return value;
    }
    return {};
  }
};

class TFakeFileProbe final : public IFileProbe {
 public:
  std::set<std::wstring> Files;
  bool FileExists(std::wstring_view path) const override {
    return Files.count(std::wstring(path)) != 0;
  }
};

class TFakeProbes final : public ISystemProbes {
 public:
  int MajorVersion = 10;
  bool PeEnvironment = false;
  bool Windows64 = true;
  int RedirectionDepth = 0;  // >0 inside the bracket
  int GetOsMajorVersion() override { return MajorVersion; }
  bool IsPeEnvironment() override { return PeEnvironment; }
  bool IsWindows64() override { return Windows64; }
  void DisableFsRedirection() override { ++RedirectionDepth; }
  void RevertFsRedirection() override { --RedirectionDepth; }
};

}  // namespace dorv::test
