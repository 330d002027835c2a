#pragma once
// One working copy of the program per logon session. The first copy holds a named mutex and
// answers queries on its application window; a later copy asks the running one for its window,
// brings it to the front and ends without showing anything or starting a run of its own.

#include <cstdint>
#include <functional>
#include <utility>

namespace dorv::win32 {

// Name of both the registered window message and the mutex.
inline constexpr wchar_t kInstanceName[] = L"{2BE6T96K-827F-4EO9-K03U-7227012AKUC8}";
// A later copy that hears nothing in this time (the running copy ended meanwhile, or the
// broadcast reached nobody) ends all the same.
inline constexpr std::uint32_t kInstanceAnswerTimeout = 10000;

// Runs once on the UI thread, after the application window exists and before the main window
// is created. Replaces the application window's procedure. Returns true for the first copy;
// false for a later copy, which must keep its main window hidden and start nothing: it ends
// through `endProgram` once the answer arrives or the time-out passes. The first copy calls
// `bringForward` when a later one asks, to show the user the window that is already there.
bool CheckInstance(void* applicationWindow, std::function<void()> endProgram,
                   std::uint32_t answerTimeout = kInstanceAnswerTimeout,
                   std::function<void()> bringForward = nullptr);
// True in a copy that found another one running; start-up checks it before acting on the
// command line.
bool IsLaterInstance();
// After the message loop has ended: puts the window procedure back and closes the mutex handle.
void ReleaseInstance();

// CheckInstance for the guard's lifetime, ReleaseInstance at its end.
class TInstanceGuard {
 public:
  TInstanceGuard(void* applicationWindow, std::function<void()> endProgram,
                 std::uint32_t answerTimeout = kInstanceAnswerTimeout,
                 std::function<void()> bringForward = nullptr)
      : FFirst(CheckInstance(applicationWindow, std::move(endProgram), answerTimeout,
                             std::move(bringForward))) {}
  ~TInstanceGuard() { ReleaseInstance(); }
  TInstanceGuard(const TInstanceGuard&) = delete;
  TInstanceGuard& operator=(const TInstanceGuard&) = delete;
  bool IsLaterInstance() const { return !FFirst; }

 private:
  bool FFirst;
};

}  // namespace dorv::win32
