#pragma once
// The run log: a UTF-8 text file with Windows line ends, one line per event, each stamped with
// the local time. A log that cannot be written drops its lines and never stops the run.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/log_file.h"

namespace dorv {

class TRunLog {
 public:
  TRunLog(ILogFile& file, IClock& clock) : FFile(file), FClock(clock) {}

  // False, and every later line dropped, when the file cannot be created.
  bool Open(const std::wstring& path);
  // The open log's path; empty when there is none.
  std::wstring Path() const;
  // Any thread.
  void Line(std::wstring_view text);

 private:
  mutable std::mutex FMutex;
  ILogFile& FFile;
  IClock& FClock;
  std::wstring FPath;
};

// "Dorv-YYYYMMDD-HHMMSS.log" in the temporary folder.
std::wstring DefaultLogPath(const std::wstring& tempFolder, const TLocalTime& now);
// "YYYY-MM-DD HH:MM:SS".
std::wstring FormatDateTime(const TLocalTime& time);
// Milliseconds as seconds with three decimals: "12.034 s".
std::wstring FormatDuration(std::uint64_t milliseconds);
// Arguments joined with blanks, each in double quotes when it holds a blank or is empty.
std::wstring JoinArguments(const std::wstring& program, const std::vector<std::wstring>& arguments);

}  // namespace dorv
