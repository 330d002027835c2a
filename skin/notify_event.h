#pragma once
// The change callback of the skin value objects: the owner connects its repaint to each object it
// owns, so the callback needs no sender.

#include <functional>

namespace dorv::skin {

using TNotifyEvent = std::function<void()>;

}  // namespace dorv::skin
