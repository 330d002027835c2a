/*
 * IClock for Windows: tick count, local time and Sleep from Win32.
 */
#pragma once

#include "platform/clock.h"

namespace dorv::win32 {

class TClock final : public IClock {
 public:
  std::uint64_t Milliseconds() override;
  TLocalTime LocalTime() override;
  void Pause(std::uint32_t milliseconds) override;
};

}  // namespace dorv::win32
