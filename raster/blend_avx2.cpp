// 256-bit kernels (AVX2): four pixels per register half, see blend_wide_kernels.inc.
#if defined(__i386__) || defined(__x86_64__)

#include "raster/blend.h"
#include "raster/blend_kernels.h"
#include "raster/blend_x86.h"

// clang (the fuzz build) spells the same per-function target differently.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace dorv::raster::detail {
namespace {
namespace avx2 {

using V = __m256i;
// Unaligned loads and stores, so rows need no 32-byte alignment; each moves eight pixels.
inline V Load(const TColor32* p) {
  return _mm256_loadu_si256(reinterpret_cast<const V*>(p));
}
inline void Store(TColor32* p, V v) {
  _mm256_storeu_si256(reinterpret_cast<V*>(p), v);
}
inline V Zero() {
  return _mm256_setzero_si256();
}
// Copies a 128-bit constant into both lanes, to match the kernels' four-pixels-per-half layout.
inline V Repeat(__m128i v) {
  return _mm256_broadcastsi128_si256(v);
}
inline V And(V a, V b) {
  return _mm256_and_si256(a, b);
}
inline V Or(V a, V b) {
  return _mm256_or_si256(a, b);
}
inline V Add(V a, V b) {
  return _mm256_add_epi16(a, b);
}
inline V Sub(V a, V b) {
  return _mm256_sub_epi16(a, b);
}
inline V ShiftLeft(V a, int n) {
  return _mm256_slli_epi16(a, n);
}
inline V Set16(short v) {
  return _mm256_set1_epi16(v);
}
inline V Set32(int v) {
  return _mm256_set1_epi32(v);
}
// Unpack, pack and byte shuffle each work within one 128-bit lane and never across the whole
// register.
inline V UnpackLow(V a, V b) {
  return _mm256_unpacklo_epi8(a, b);
}
inline V UnpackHigh(V a, V b) {
  return _mm256_unpackhi_epi8(a, b);
}
inline V Pack(V a, V b) {
  return _mm256_packus_epi16(a, b);
}
inline V Shuffle(V a, V b) {
  return _mm256_shuffle_epi8(a, b);
}
// The unsigned high half of each 16-bit product, that is (a * b) >> 16.
inline V MulHigh(V a, V b) {
  return _mm256_mulhi_epu16(a, b);
}
// A signed rounding multiply on each 16-bit lane, equal to (a * b + 0x4000) >> 15.
inline V MulRound(V a, V b) {
  return _mm256_mulhrs_epi16(a, b);
}

#include "raster/blend_wide_kernels.inc"

}  // namespace avx2

// Names the set of three row kernels; it is built here so every AVX2 instruction stays inside the
// target region.
constexpr TBlendKernels kAvx2{"avx2", avx2::BlendRowKernel, avx2::BlendRowExKernel,
                              avx2::CombineRowKernel};

}  // namespace

// The table has static storage, so the returned reference stays valid for the whole program.
const TBlendKernels& Avx2BlendKernels() {
  return kAvx2;
}

}  // namespace dorv::raster::detail

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
