#pragma once
// A log file kept in memory; it can refuse to be created.

#include <mutex>
#include <string>

#include "platform/log_file.h"

namespace dorv::test {

class TFakeLogFile final : public ILogFile {
 public:
  bool Refuse = false;
  std::wstring CreatedPath;
  std::string Bytes;

  bool Create(const std::wstring& path) override {
    std::lock_guard lock(FMutex);
    if (Refuse) return false;
    CreatedPath = path;
    Bytes.clear();
    return true;
  }
  bool Write(std::string_view bytes) override {
    std::lock_guard lock(FMutex);
    if (CreatedPath.empty()) return false;
    Bytes += bytes;
    return true;
  }
  std::string Text() const {
    std::lock_guard lock(FMutex);
    return Bytes;
  }

 private:
  mutable std::mutex FMutex;
};

}  // namespace dorv::test
