#pragma once
// Time as the run log and the retry of a busy installer need it.

#include <cstdint>

namespace dorv {

struct TLocalTime {
  std::uint16_t Year = 0;
  std::uint16_t Month = 0;
  std::uint16_t Day = 0;
  std::uint16_t Hour = 0;
  std::uint16_t Minute = 0;
  std::uint16_t Second = 0;
};

class IClock {
 public:
  virtual ~IClock() = default;
  // A steady count of milliseconds for durations; its origin means nothing.
  virtual std::uint64_t Milliseconds() = 0;
  virtual TLocalTime LocalTime() = 0;
  // Blocks the calling thread.
  virtual void Pause(std::uint32_t milliseconds) = 0;
};

}  // namespace dorv
