#pragma once
// A clock that moves only when told to, or by the pauses it is asked for.

#include <cstdint>
#include <vector>

#include "platform/clock.h"

namespace dorv::test {

class TFakeClock final : public IClock {
 public:
  std::uint64_t Now = 0;
  TLocalTime Time{2026, 3, 7, 9, 5, 4};
  // Every pause asked for, in order.
  std::vector<std::uint32_t> Pauses;
  // Added to Now by every reading: each step then takes that long.
  std::uint64_t StepPerReading = 0;

  std::uint64_t Milliseconds() override {
    const std::uint64_t now = Now;
    Now += StepPerReading;
    return now;
  }
  TLocalTime LocalTime() override { return Time; }
  void Pause(std::uint32_t milliseconds) override {
    Pauses.push_back(milliseconds);
    Now += milliseconds;
  }
};

}  // namespace dorv::test
