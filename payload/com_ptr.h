#pragma once
// An owning reference to a reference-counted engine object.

#include <utility>

namespace dorv {

template <class T>
class TComPtr {
 public:
  TComPtr() = default;
  // Takes a further reference to the object.
  explicit TComPtr(T* object) : FObject(object) {
    if (FObject != nullptr) FObject->AddRef();
  }
  TComPtr(const TComPtr& other) : TComPtr(other.FObject) {}
  TComPtr(TComPtr&& other) noexcept : FObject(std::exchange(other.FObject, nullptr)) {}
  TComPtr& operator=(TComPtr other) noexcept {
    std::swap(FObject, other.FObject);
    return *this;
  }
  ~TComPtr() { Reset(); }

  void Reset() {
    if (FObject != nullptr) std::exchange(FObject, nullptr)->Release();
  }
  // For an out parameter that hands over a reference: drops the current one first.
  T** Put() {
    Reset();
    return &FObject;
  }
  // Hands the reference over to the caller.
  T* Detach() { return std::exchange(FObject, nullptr); }

  T* Get() const { return FObject; }
  T* operator->() const { return FObject; }
  T& operator*() const { return *FObject; }
  explicit operator bool() const { return FObject != nullptr; }

 private:
  T* FObject = nullptr;
};

}  // namespace dorv
