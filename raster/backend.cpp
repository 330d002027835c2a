/*
 * CreateBackend calls the factory last stored by SetBackendFactory, or makes a plain memory
 * backend when the stored factory is nullptr.
 */
#include "raster/backend.h"

#include <atomic>

#include "raster/memory_backend.h"

namespace dorv::raster {
namespace {

std::atomic<TBackendFactory> gFactory{nullptr};

}  // namespace

void SetBackendFactory(TBackendFactory Factory) {
  gFactory.store(Factory);
}

std::unique_ptr<TCustomBackend> CreateBackend() {
  if (TBackendFactory factory = gFactory.load()) return factory();
  return std::make_unique<TMemoryBackend>();
}

}  // namespace dorv::raster
