#pragma once

#include "platform/host.h"

namespace dorv {

// A Windows pre-installation environment: system drive X (with or without colon) or a pecmd.ini
// in the Windows folder or its system32 folder. All four tests are made.
bool IsPeEnvironment(const IEnvironment& env, const IFileProbe& files);

}  // namespace dorv
