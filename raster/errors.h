#pragma once
// The one error type of the raster surface; its message is the system's own text.

#include <stdexcept>
#include <string>

namespace dorv::raster {

class EBitmapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr const char* kErrAllocateDib = "Can't allocate the DIB handle";
constexpr const char* kErrCreateDc = "Can't create compatible DC";
constexpr const char* kErrSelectObject = "Can't select an object into DC";
constexpr const char* kErrDstNil = "Destination bitmap is nil";
constexpr const char* kErrSrcNil = "Source bitmap is nil";

}  // namespace dorv::raster
