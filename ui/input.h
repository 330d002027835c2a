#pragma once
// The few input events a backend hands the framework; hit testing, capture, enter and leave,
// focus and keyboard navigation are the framework's.

#include <cstdint>

#include "raster/geometry.h"

namespace dorv::ui {

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

enum TShiftFlag : std::uint8_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};
using TShiftState = std::uint8_t;

// Virtual-key codes, as the platform numbers them.
constexpr std::uint16_t kVkTab = 0x09;
constexpr std::uint16_t kVkReturn = 0x0D;
constexpr std::uint16_t kVkEscape = 0x1B;
constexpr std::uint16_t kVkSpace = 0x20;
constexpr std::uint16_t kVkPrior = 0x21;
constexpr std::uint16_t kVkNext = 0x22;
constexpr std::uint16_t kVkEnd = 0x23;
constexpr std::uint16_t kVkHome = 0x24;
constexpr std::uint16_t kVkLeft = 0x25;
constexpr std::uint16_t kVkUp = 0x26;
constexpr std::uint16_t kVkRight = 0x27;
constexpr std::uint16_t kVkDown = 0x28;
constexpr std::uint16_t kVkAdd = 0x6B;
constexpr std::uint16_t kVkSubtract = 0x6D;

enum class TInputKind : std::uint8_t {
  PointerMove,
  PointerDown,
  PointerUp,
  // The pointer left the window.
  PointerLeave,
  KeyDown,
  KeyUp,
  // A character; with ssAlt in Shift it came with the Alt key held.
  Char,
  FocusGained,
  FocusLost,
  // The platform took the mouse capture away.
  CaptureLost,
};

struct TInputEvent {
  TInputKind Kind = TInputKind::PointerMove;
  // Pointer events: client coordinates of the window.
  raster::TPoint Point;
  TMouseButton Button = TMouseButton::mbLeft;
  TShiftState Shift = 0;
  bool DoubleClick = false;
  std::uint16_t Key = 0;
  wchar_t Char = 0;
};

}  // namespace dorv::ui
