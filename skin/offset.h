#pragma once
// An X/Y offset that reports its changes.

#include <cstdint>

#include "skin/notify_event.h"

namespace dorv::skin {

class TMlOffset {
 public:
  TMlOffset() = default;
  virtual ~TMlOffset() = default;
  TMlOffset(const TMlOffset&) = delete;
  TMlOffset& operator=(const TMlOffset&) = delete;

  // The setters store and notify only when the value differs.
  std::int32_t X() const { return FX; }
  void SetX(std::int32_t Value);
  std::int32_t Y() const { return FY; }
  void SetY(std::int32_t Value);

  TNotifyEvent OnChanged;

 protected:
  virtual void Changed();

 private:
  std::int32_t FX = 0;
  std::int32_t FY = 0;
};

}  // namespace dorv::skin
