/*
 * Writes the run log. Open creates the file with a UTF-8 byte-order mark and records its path.
 * Line stamps each text with hour, minute and second, then appends it as UTF-8 with CR LF, or
 * drops it when no path is recorded. One mutex guards the path and the file, so lines from the
 * worker and the UI thread never interleave. The free helpers format dates, durations and command
 * lines for the log.
 */
#include "app/run_log.h"

#include <cwchar>

#include "platform/text.h"

namespace dorv {
namespace {

// Without it older Notepads take the file for the ANSI code page.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::wstring TwoDigits(std::uint16_t value) {
  // Pads to two digits: 7 gives "07" and 12 stays "12".
  return (value < 10 ? L"0" : L"") + std::to_wstring(value);
}

}  // namespace

bool TRunLog::Open(const std::wstring& path) {
  std::lock_guard lock(FMutex);
  // Cleared first, so a failed reopen drops later lines instead of writing to the previous file.
  FPath.clear();
  if (!FFile.Create(path) || !FFile.Write(kUtf8Mark)) return false;
  FPath = path;
  return true;
}

std::wstring TRunLog::Path() const {
  std::lock_guard lock(FMutex);
  return FPath;
}

void TRunLog::Line(std::wstring_view text) {
  std::lock_guard lock(FMutex);
  if (FPath.empty()) return;
  const TLocalTime now = FClock.LocalTime();
  const std::wstring line = TwoDigits(now.Hour) + L":" + TwoDigits(now.Minute) + L":" +
                            TwoDigits(now.Second) + L"  " + std::wstring(text) + L"\r\n";
  FFile.Write(ToUtf8(line));
}

std::wstring DefaultLogPath(const std::wstring& tempFolder, const TLocalTime& now) {
  return tempFolder + L"\\Dorv-" + std::to_wstring(now.Year) + TwoDigits(now.Month) +
         TwoDigits(now.Day) + L"-" + TwoDigits(now.Hour) + TwoDigits(now.Minute) +
         TwoDigits(now.Second) + L".log";
}

std::wstring FormatDateTime(const TLocalTime& time) {
  return std::to_wstring(time.Year) + L"-" + TwoDigits(time.Month) + L"-" + TwoDigits(time.Day) +
         L" " + TwoDigits(time.Hour) + L":" + TwoDigits(time.Minute) + L":" +
         TwoDigits(time.Second);
}

std::wstring FormatDuration(std::uint64_t milliseconds) {
  wchar_t text[32];
  // 12034 ms gives "12.034 s" and 5 ms gives "0.005 s".
  std::swprintf(text, 32, L"%llu.%03u s", static_cast<unsigned long long>(milliseconds / 1000),
                static_cast<unsigned>(milliseconds % 1000));
  return text;
}

std::wstring JoinArguments(const std::wstring& program,
                           const std::vector<std::wstring>& arguments) {
  std::wstring line;
  const auto append = [&](const std::wstring& item) {
    if (!line.empty()) line += L' ';
    // An empty argument is quoted so it keeps its place in the line; "a b" is quoted too, while
    // "/x" is not.
    const bool quote = item.empty() || item.find_first_of(L" \t") != std::wstring::npos;
    line += quote ? L"\"" + item + L"\"" : item;
  };
  append(program);
  for (const std::wstring& argument : arguments) append(argument);
  return line;
}

}  // namespace dorv
