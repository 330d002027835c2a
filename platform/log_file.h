#pragma once
// The file a run log goes to. Each write reaches the file at once, so a run that dies midway
// still leaves its log up to that point.

#include <string>
#include <string_view>

namespace dorv {

class ILogFile {
 public:
  virtual ~ILogFile() = default;
  // Creates the file, replacing an existing one; false when it cannot be written.
  virtual bool Create(const std::wstring& path) = 0;
  // Appends bytes to the created file; false when they were not all written.
  virtual bool Write(std::string_view bytes) = 0;
};

}  // namespace dorv
