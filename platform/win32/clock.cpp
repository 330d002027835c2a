#include "platform/win32/clock.h"

#include <windows.h>

namespace dorv::win32 {

std::uint64_t TClock::Milliseconds() {
  // GetTickCount64 is missing on XP; durations of a run fit the 32-bit count's 49 days.
  return GetTickCount();
}

TLocalTime TClock::LocalTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

void TClock::Pause(std::uint32_t milliseconds) {
  Sleep(milliseconds);
}

}  // namespace dorv::win32
