#pragma once
// What the x86 row kernels share: rows are walked in blocks of one cache line per row, and each
// block asks for the lines far ahead, which keeps rows that do not fit the caches streaming.
#if defined(__i386__) || defined(__x86_64__)

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "raster/color32.h"

// 32-bit Windows only guarantees a 4-byte aligned stack; the kernels' spilled registers need
// more, so their entry points realign it.
#if defined(__i386__)
#define DORV_REALIGN_STACK __attribute__((force_align_arg_pointer))
#else
#define DORV_REALIGN_STACK
#endif

namespace dorv::raster::detail {

constexpr std::size_t kBlockPixels = 16;
constexpr std::uintptr_t kPrefetchBytes = 4096;

__attribute__((target("sse"), always_inline)) inline void PrefetchAhead(const TColor32* p) {
  _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(p) + kPrefetchBytes),
               _MM_HINT_T0);
}

}  // namespace dorv::raster::detail

#endif
