#pragma once
// Records every command instead of starting it; each ends with exit code 0 unless Result says
// otherwise.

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
  // The outcome of a command; called after OnRun.
  std::function<TCommandResult(const TCommand&)> Result;

  TCommandResult RunCommand(const std::wstring& commandLine, std::int32_t wait,
                            std::uint16_t show) override {
    Commands.push_back({commandLine, wait, show});
    const TCommand command = Commands.back();
    if (OnRun) OnRun(command);
    if (Result) return Result(command);
    return {.Started = true, .Ended = wait == -1, .ExitCode = 0};
  }
  std::vector<std::wstring> CommandLines() const {
    std::vector<std::wstring> lines;
    for (const TCommand& command : Commands) lines.push_back(command.CommandLine);
    return lines;
  }
};

}  // namespace dorv::test
