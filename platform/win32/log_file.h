/*
 * Windows ILogFile owning one file handle; copying is deleted so it is closed once.
 */
#pragma once

#include "platform/log_file.h"

namespace dorv::win32 {

class TLogFile final : public ILogFile {
 public:
  TLogFile() = default;
  ~TLogFile() override;
  TLogFile(const TLogFile&) = delete;
  TLogFile& operator=(const TLogFile&) = delete;

  bool Create(const std::wstring& path) override;
  bool Write(std::string_view bytes) override;

 private:
  // Null while no file is open.
  void* FHandle = nullptr;
};

}  // namespace dorv::win32
