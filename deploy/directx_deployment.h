#pragma once

#include <string>

#include "deploy/deploy_host.h"

namespace dorv {

// Deploys the 92 DirectX DLLs from folder + "\\DX9\\" (32-bit) or folder + "\\DX9X64\\"
// (64-bit, called inside the caller's redirection bracket), in list order.
void DeployDirectXX86(TDeployHost& host, const std::wstring& folder);
void DeployDirectXX64(TDeployHost& host, const std::wstring& folder);

}  // namespace dorv
