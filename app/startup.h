#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "app/run_state.h"
#include "platform/host.h"

namespace dorv {

// What start-up reads of the process and the machine.
struct TStartupContext {
  std::span<const std::wstring> Arguments;  // without the program name
  std::uint32_t ThreadLocale = 0x0409;      // as read at program start
  const IEnvironment& Environment;
  ISystemProbes& Probes;
};

// Fixes the run state from the command line, the account and the locale.
TStartMode Startup(TRunState& state, const TStartupContext& context);

}  // namespace dorv
