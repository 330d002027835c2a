#pragma once

#include "platform/host.h"

namespace dorv {

// What copying runtime files into the system folder needs of the host.
struct TDeployHost {
  const IEnvironment& Environment;
  IFileSystem& Files;
  IProcesses& Processes;
};

}  // namespace dorv
