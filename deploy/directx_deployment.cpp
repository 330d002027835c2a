/*
 * Deploys every name in the fixed DirectX list, in list order, from the 32-bit or 64-bit
 * sub-folder of the given folder into the system folder through DeploySystemFile.
 */
#include "deploy/directx_deployment.h"

#include "deploy/directx_files.h"
#include "deploy/folder_deployment.h"

namespace dorv {
namespace {

void DeployDirectX(TDeployHost& host, const std::wstring& sourceFolder) {
  for (std::wstring_view name : DirectXFiles) {
    const std::wstring file(name);
    DeploySystemFile(host, sourceFolder + file, file);
  }
}

}  // namespace

void DeployDirectXX86(TDeployHost& host, const std::wstring& folder) {
  DeployDirectX(host, folder + L"\\DX9\\");
}

void DeployDirectXX64(TDeployHost& host, const std::wstring& folder) {
  DeployDirectX(host, folder + L"\\DX9X64\\");
}

}  // namespace dorv
