#pragma once
// Records every command instead of starting it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace dorv::test {

struct TCommand {
  std::wstring CommandLine;
  std::int32_t Wait = 0;
  std::uint16_t Show = 0;
  bool operator==(const TCommand&) const = default;
};

class TFakeProcesses final : public IProcesses {
 public:
  std::vector<TCommand> Commands;
  // Called for every command after it is recorded, to play the child's effects.
  std::function<void(const TCommand&)> OnRun;

  void RunCommand(const std::wstring& commandLine, std::int32_t wait, std::uint16_t show) override {
    Commands.push_back({commandLine, wait, show});
    if (OnRun) OnRun(Commands.back());
  }
  std::vector<std::wstring> CommandLines() const {
    std::vector<std::wstring> lines;
    for (const TCommand& command : Commands) lines.push_back(command.CommandLine);
    return lines;
  }
};

}  // namespace dorv::test
