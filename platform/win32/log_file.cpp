/*
 * Keeps one Win32 handle from Create until the next Create or destruction; Write hands bytes
 * straight to WriteFile.
 */
#include "platform/win32/log_file.h"

#include <windows.h>

namespace dorv::win32 {

TLogFile::~TLogFile() {
  if (FHandle != nullptr) CloseHandle(FHandle);
}

bool TLogFile::Create(const std::wstring& path) {
  // A second Create closes the earlier file first; if the new one fails, no file is left open and
  // Write returns false.
  if (FHandle != nullptr) CloseHandle(FHandle);
  FHandle = nullptr;
  // Readers may open the log while the run goes on.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  FHandle = file;
  return true;
}

bool TLogFile::Write(std::string_view bytes) {
  if (FHandle == nullptr) return false;
  DWORD written = 0;
  return WriteFile(FHandle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace dorv::win32
