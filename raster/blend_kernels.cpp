/*
 * Chooses once per process which set of row kernels does the public row operations, and forwards
 * BlendRow, BlendRowEx and CombineRow to it. DetectKernels lists the scalar set first, then each
 * x86 set the processor supports, in SSE2, AVX2, AVX-512 BW order. Kernels caches that list, and
 * ActiveBlendKernels binds its last entry on the first call.
 */
#include "raster/blend_kernels.h"

#include "raster/blend.h"

namespace dorv::raster {
namespace {

void ScalarBlendRow(const TColor32* src, TColor32* dst, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) dst[i] = BlendRowPixel(src[i], dst[i]);
}

void ScalarBlendRowEx(const TColor32* src, TColor32* dst, std::size_t count, std::uint32_t m) {
  for (std::size_t i = 0; i < count; ++i) dst[i] = BlendPixelEx(src[i], dst[i], m);
}

void ScalarCombineRow(TColor32 f, TColor32* dst, std::size_t count, std::uint32_t w) {
  for (std::size_t i = 0; i < count; ++i) dst[i] = detail::MixChannels(f, dst[i], w);
}

constexpr TBlendKernels kScalar{"scalar", ScalarBlendRow, ScalarBlendRowEx, ScalarCombineRow};

#if defined(__i386__) || defined(__x86_64__)
#define DORV_X86_KERNELS 1
#endif

std::vector<const TBlendKernels*> DetectKernels() {
  std::vector<const TBlendKernels*> kernels{&kScalar};
#ifdef DORV_X86_KERNELS
  // Sets up the feature data that __builtin_cpu_supports reads, because detection may run during
  // static initialisation.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("sse2")) kernels.push_back(&detail::Sse2BlendKernels());
  if (__builtin_cpu_supports("avx2")) kernels.push_back(&detail::Avx2BlendKernels());
  if (__builtin_cpu_supports("avx512bw")) kernels.push_back(&detail::Avx512BlendKernels());
#endif
  return kernels;
}

const std::vector<const TBlendKernels*>& Kernels() {
  // A function-local static, so detection runs once, thread-safely, on first use.
  static const std::vector<const TBlendKernels*> kernels = DetectKernels();
  return kernels;
}

}  // namespace

const TBlendKernels& ScalarBlendKernels() {
  return kScalar;
}

std::vector<const TBlendKernels*> AvailableBlendKernels() {
  return Kernels();
}

const TBlendKernels& ActiveBlendKernels() {
  // Bound on first call and never changed: on an AVX-512 BW processor this is the AVX-512 set; off
  // x86 it is the scalar set.
  static const TBlendKernels& active = *Kernels().back();
  return active;
}

void BlendRow(const TColor32* Src, TColor32* Dst, std::size_t Count) {
  ActiveBlendKernels().BlendRow(Src, Dst, Count);
}

void BlendRowEx(const TColor32* Src, TColor32* Dst, std::size_t Count, std::uint32_t M) {
  // The vector kernels rely on M <= 255, so, for example, M = 300 blends as 255.
  if (M >= 255) M = 255;
  ActiveBlendKernels().BlendRowEx(Src, Dst, Count, M);
}

void CombineRow(TColor32 F, TColor32* Dst, std::size_t Count, std::uint32_t W) {
  // Weight 0 leaves Dst unchanged, and 255 or more fills it with F; no kernel runs for either.
  if (W == 0) return;
  if (W >= 255) {
    for (std::size_t i = 0; i < Count; ++i) Dst[i] = F;
    return;
  }
  ActiveBlendKernels().CombineRow(F, Dst, Count, W);
}

}  // namespace dorv::raster
