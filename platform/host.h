#pragma once
// Narrow views of the host that the install logic calls. The Win32 implementations live in
// platform/win32; native tests use fakes of these interfaces.

#include <string>
#include <string_view>

namespace dorv {

class IEnvironment {
 public:
  virtual ~IEnvironment() = default;
  // An unset variable reads as the empty string.
  virtual std::wstring Variable(std::wstring_view name) const = 0;
};

class IFileProbe {
 public:
  virtual ~IFileProbe() = default;
  // True for an existing file (not a folder); links are followed.
  virtual bool FileExists(std::wstring_view path) const = 0;
};

class ISystemProbes {
 public:
  virtual ~ISystemProbes() = default;
  virtual int GetOsMajorVersion() = 0;
  virtual bool IsPeEnvironment() = 0;
  virtual bool IsWindows64() = 0;
  virtual void DisableFsRedirection() = 0;
  virtual void RevertFsRedirection() = 0;
};

}  // namespace dorv
