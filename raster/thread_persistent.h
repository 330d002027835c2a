#pragma once
// The base of the bitmap classes: an update counter, a change event and a re-entrant lock.

#include <cstdint>
#include <functional>
#include <mutex>

namespace dorv::raster {

class TThreadPersistent {
 public:
  TThreadPersistent() = default;
  virtual ~TThreadPersistent() = default;
  TThreadPersistent(const TThreadPersistent&) = delete;
  TThreadPersistent& operator=(const TThreadPersistent&) = delete;

  void BeginUpdate() { ++FUpdateCount; }
  // Pairs with an earlier BeginUpdate; fires nothing by itself.
  void EndUpdate() {
    if (FUpdateCount > 0) --FUpdateCount;
  }
  std::int32_t UpdateCount() const { return FUpdateCount; }

  // Fires OnChange while no update is open.
  virtual void Changed() {
    if (FUpdateCount == 0 && OnChange) OnChange(*this);
  }

  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

  std::function<void(TThreadPersistent& Sender)> OnChange;

 private:
  std::int32_t FUpdateCount = 0;
  std::recursive_mutex FLock;
};

// Width and height of a two-dimensional map, and its resize notification.
class TCustomMap : public TThreadPersistent {
 public:
  std::int32_t Height() const { return FHeight; }
  std::int32_t Width() const { return FWidth; }
  // Returns whether the size changed.
  virtual bool SetSize(std::int32_t NewWidth, std::int32_t NewHeight) = 0;

  std::function<void(TCustomMap& Sender)> OnResize;

 protected:
  void Resized() {
    if (OnResize) OnResize(*this);
  }
  std::int32_t FHeight = 0;
  std::int32_t FWidth = 0;
};

}  // namespace dorv::raster
