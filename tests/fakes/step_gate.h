#pragma once
// Holds a thread inside a step (a fake command, say) until the test lets it go.

#include <condition_variable>
#include <mutex>

namespace dorv::test {

class TStepGate {
 public:
  // On the held thread: tells the test it is inside, then waits for Release.
  void Enter() {
    std::unique_lock lock(FMutex);
    FEntered = true;
    FChanged.notify_all();
    FChanged.wait(lock, [this] { return FReleased; });
  }
  void WaitUntilEntered() {
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return FEntered; });
  }
  void Release() {
    std::lock_guard lock(FMutex);
    FReleased = true;
    FChanged.notify_all();
  }

 private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  bool FEntered = false;
  bool FReleased = false;
};

}  // namespace dorv::test
