#pragma once
// The row kernels behind BlendRow, BlendRowEx and CombineRow. Tests compare every kernel the
// processor can run with the scalar arithmetic; the library runs the fastest of them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/color32.h"

namespace dorv::raster {

struct TBlendKernels {
  const char* Name;
  void (*BlendRow)(const TColor32* src, TColor32* dst, std::size_t count);
  void (*BlendRowEx)(const TColor32* src, TColor32* dst, std::size_t count, std::uint32_t m);
  // Only for weights 1..254; CombineRow handles 0 and 255 itself.
  void (*CombineRow)(TColor32 f, TColor32* dst, std::size_t count, std::uint32_t w);
};

const TBlendKernels& ScalarBlendKernels();
// Every kernel set this processor can run, the scalar one first and the fastest last.
std::vector<const TBlendKernels*> AvailableBlendKernels();
const TBlendKernels& ActiveBlendKernels();

namespace detail {
// Defined only on x86 builds (blend_sse2.cpp, blend_avx2.cpp, blend_avx512.cpp).
const TBlendKernels& Sse2BlendKernels();
const TBlendKernels& Avx2BlendKernels();
const TBlendKernels& Avx512BlendKernels();
}  // namespace detail

}  // namespace dorv::raster
