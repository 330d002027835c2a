// 512-bit kernels (AVX-512 BW): four pixels per 128-bit block, see blend_wide_kernels.inc.
#if defined(__i386__) || defined(__x86_64__)

#include "raster/blend.h"
#include "raster/blend_kernels.h"
#include "raster/blend_x86.h"

// clang (the fuzz build) spells the same per-function target differently.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512bw"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512bw")
#endif

namespace dorv::raster::detail {
namespace {
namespace avx512 {

using V = __m512i;
inline V Load(const TColor32* p) {
  return _mm512_loadu_si512(reinterpret_cast<const V*>(p));
}
inline void Store(TColor32* p, V v) {
  _mm512_storeu_si512(reinterpret_cast<V*>(p), v);
}
inline V Zero() {
  return _mm512_setzero_si512();
}
// The zero-masked form: the plain one trips a false "uninitialized" warning in GCC 12.
inline V Repeat(__m128i v) {
  return _mm512_maskz_broadcast_i32x4(0xFFFF, v);
}
inline V And(V a, V b) {
  return _mm512_and_si512(a, b);
}
inline V Or(V a, V b) {
  return _mm512_or_si512(a, b);
}
inline V Add(V a, V b) {
  return _mm512_add_epi16(a, b);
}
inline V Sub(V a, V b) {
  return _mm512_sub_epi16(a, b);
}
// By a count in a register: the immediate form's count type differs between g++ and clang.
inline V ShiftLeft(V a, int n) {
  return _mm512_sll_epi16(a, _mm_cvtsi32_si128(n));
}
inline V Set16(short v) {
  return _mm512_set1_epi16(v);
}
inline V Set32(int v) {
  return _mm512_set1_epi32(v);
}
inline V UnpackLow(V a, V b) {
  return _mm512_unpacklo_epi8(a, b);
}
inline V UnpackHigh(V a, V b) {
  return _mm512_unpackhi_epi8(a, b);
}
inline V Pack(V a, V b) {
  return _mm512_packus_epi16(a, b);
}
inline V Shuffle(V a, V b) {
  return _mm512_shuffle_epi8(a, b);
}
inline V MulHigh(V a, V b) {
  return _mm512_mulhi_epu16(a, b);
}
inline V MulRound(V a, V b) {
  return _mm512_mulhrs_epi16(a, b);
}

#include "raster/blend_wide_kernels.inc"

}  // namespace avx512

constexpr TBlendKernels kAvx512{"avx512bw", avx512::BlendRowKernel, avx512::BlendRowExKernel,
                                avx512::CombineRowKernel};

}  // namespace

const TBlendKernels& Avx512BlendKernels() {
  return kAvx512;
}

}  // namespace dorv::raster::detail

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
