// 256-bit kernels: four pixels per register (two per 128-bit half) in 16-bit lanes. The lane
// arithmetic wraps modulo 2^16, which is exact because every true intermediate result lies in
// 0..65535.
#if defined(__i386__) || defined(__x86_64__)

#include <immintrin.h>

#include "raster/blend.h"
#include "raster/blend_kernels.h"

// 32-bit Windows only guarantees a 4-byte aligned stack; spilled registers need 32.
#if defined(__i386__)
#define DORV_KERNEL __attribute__((target("avx2"), force_align_arg_pointer))
#else
#define DORV_KERNEL __attribute__((target("avx2")))
#endif
#define DORV_INLINE __attribute__((target("avx2"), always_inline)) inline

namespace dorv::raster::detail {
namespace {

DORV_INLINE __m256i Load(const TColor32* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

DORV_INLINE void Store(TColor32* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// Each pixel's alpha in all four of its lanes.
DORV_INLINE __m256i AlphaLanes(__m256i px) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px, 0xFF), 0xFF);
}

// (x * y + 128) >> 8 per lane.
DORV_INLINE __m256i MulRound(__m256i x, __m256i y) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(128)), 8);
}

// (256 d + 128 + w (f - d)) >> 8 per lane.
DORV_INLINE __m256i Mix(__m256i f, __m256i d, __m256i w) {
  const __m256i sum = _mm256_add_epi16(_mm256_slli_epi16(d, 8), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(
      _mm256_sub_epi16(_mm256_add_epi16(sum, _mm256_mullo_epi16(w, f)), _mm256_mullo_epi16(w, d)),
      8);
}

DORV_INLINE __m256i BlendRowHalf(__m256i s, __m256i d) {
  // The alpha lane's contribution is Fa itself: Fa * 256 rounds back to Fa.
  const __m256i rgbMask = _mm256_broadcastsi128_si256(_mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1));
  const __m256i alpha256 = _mm256_broadcastsi128_si256(_mm_set_epi16(256, 0, 0, 0, 256, 0, 0, 0));
  const __m256i a = AlphaLanes(s);
  const __m256i contribution = MulRound(s, _mm256_or_si256(_mm256_and_si256(a, rgbMask), alpha256));
  const __m256i loss = MulRound(d, a);
  return _mm256_sub_epi16(_mm256_add_epi16(d, contribution), loss);
}

DORV_KERNEL void BlendRowAvx2(const TColor32* src, TColor32* dst, std::size_t count) {
  const __m256i zero = _mm256_setzero_si256();
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = Load(src + i);
    const __m256i d = Load(dst + i);
    const __m256i lo = BlendRowHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = BlendRowHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    Store(dst + i, _mm256_packus_epi16(lo, hi));
  }
  for (; i < count; ++i) dst[i] = BlendRowPixel(src[i], dst[i]);
}

DORV_INLINE __m256i BlendExHalf(__m256i s, __m256i d, __m256i master1) {
  const __m256i w = _mm256_srli_epi16(_mm256_mullo_epi16(AlphaLanes(s), master1), 8);
  return Mix(s, d, w);
}

DORV_KERNEL void BlendRowExAvx2(const TColor32* src, TColor32* dst, std::size_t count,
                                std::uint32_t m) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i master1 = _mm256_set1_epi16(static_cast<short>(m + 1));
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = Load(src + i);
    const __m256i d = Load(dst + i);
    const __m256i lo =
        BlendExHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), master1);
    const __m256i hi =
        BlendExHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), master1);
    Store(dst + i, _mm256_packus_epi16(lo, hi));
  }
  for (; i < count; ++i) dst[i] = BlendPixelEx(src[i], dst[i], m);
}

DORV_KERNEL void CombineRowAvx2(TColor32 f, TColor32* dst, std::size_t count, std::uint32_t w) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(w));
  const __m256i fore = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(f)), zero);
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i d = Load(dst + i);
    const __m256i lo = Mix(fore, _mm256_unpacklo_epi8(d, zero), weight);
    const __m256i hi = Mix(fore, _mm256_unpackhi_epi8(d, zero), weight);
    Store(dst + i, _mm256_packus_epi16(lo, hi));
  }
  for (; i < count; ++i) dst[i] = MixChannels(f, dst[i], w);
}

constexpr TBlendKernels kAvx2{"avx2", BlendRowAvx2, BlendRowExAvx2, CombineRowAvx2};

}  // namespace

const TBlendKernels& Avx2BlendKernels() {
  return kAvx2;
}

}  // namespace dorv::raster::detail

#endif
