#pragma once
// Starting command lines as child processes.

#include <cstdint>
#include <string>

#include "platform/host.h"

namespace dorv::win32 {

// Starts the command line in a console of its own with the given show code. Wait -1 waits until
// the child ends and keeps the calling thread's window messages flowing meanwhile; any other
// value is one wait of that many milliseconds. Failures never raise: they show in the result.
TCommandResult RunCommand(const std::wstring& commandLine, std::int32_t wait, std::uint16_t show);

class TProcesses final : public IProcesses {
 public:
  TCommandResult RunCommand(const std::wstring& commandLine, std::int32_t wait,
                            std::uint16_t show) override {
    return win32::RunCommand(commandLine, wait, show);
  }
};

}  // namespace dorv::win32
