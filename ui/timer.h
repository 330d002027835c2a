#pragma once
// A timer that elapses on the UI thread, clocked by the backend's scheduler.

#include <cstdint>
#include <functional>

namespace dorv::ui {

class TApplication;

class TTimer {
 public:
  // On the current application.
  TTimer();
  explicit TTimer(TApplication& Application);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  // Arms the platform timer for Interval; false (and not running) when Interval is 0 or the
  // platform refused.
  bool Start();
  // Disarms it; false when it was not armed.
  bool Stop();
  bool Running() const { return FRunning; }

  std::uint32_t Interval() const { return FInterval; }
  // Re-arms a running timer with the new period.
  void SetInterval(std::uint32_t Value);
  std::uint32_t Id() const { return FId; }

  std::function<void(TTimer& Sender)> OnTimer;

  // Called by the application when the platform timer elapses.
  void Elapsed();

 private:
  TApplication& FApplication;
  std::uint32_t FId;
  std::uint32_t FInterval = 1000;
  bool FRunning = false;
};

}  // namespace dorv::ui
