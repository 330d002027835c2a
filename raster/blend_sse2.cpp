// 128-bit kernels with SSE2 only: two pixels per register in 16-bit lanes. The lane arithmetic
// wraps modulo 2^16, which is exact because every true intermediate result lies in 0..65535.
#if defined(__i386__) || defined(__x86_64__)

#include "raster/blend.h"
#include "raster/blend_kernels.h"
#include "raster/blend_x86.h"

// Entry points are compiled for SSE2 whatever the build's baseline, and realign the stack on
// 32-bit x86.
#define DORV_KERNEL __attribute__((target("sse2"))) DORV_REALIGN_STACK
// Helpers are forced inline so that they take on the SSE2 target of their caller.
#define DORV_INLINE __attribute__((target("sse2"), always_inline)) inline

namespace dorv::raster::detail {
namespace {

DORV_INLINE __m128i Load(const TColor32* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

DORV_INLINE void Store(TColor32* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Each pixel's alpha in all four of its lanes.
DORV_INLINE __m128i AlphaLanes(__m128i px) {
  // After unpacking, the lanes of a pixel are B, G, R, A; copying word 3 across each half gives
  // (A, A, A, A).
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xFF), 0xFF);
}

// (x * y + 128) >> 8 per lane.
DORV_INLINE __m128i MulRound(__m128i x, __m128i y) {
  // Here x <= 255 and y <= 256, so the product and the 128 fit an unsigned lane: 255 * 256 + 128 =
  // 65408.
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128)), 8);
}

// (256 d + 128 + w (f - d)) >> 8 per lane.
DORV_INLINE __m128i Mix(__m128i f, __m128i d, __m128i w) {
  // Example: f = 200, d = 100, w = 128 gives 25600 + 128 + 25600 - 12800 = 38528, and 38528 >> 8 =
  // 150.
  const __m128i sum = _mm_add_epi16(_mm_slli_epi16(d, 8), _mm_set1_epi16(128));
  return _mm_srli_epi16(
      _mm_sub_epi16(_mm_add_epi16(sum, _mm_mullo_epi16(w, f)), _mm_mullo_epi16(w, d)), 8);
}

DORV_INLINE __m128i BlendRowHalf(__m128i s, __m128i d) {
  // The alpha lane's contribution is Fa itself: Fa * 256 rounds back to Fa.
  const __m128i rgbMask = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const __m128i alpha256 = _mm_set_epi16(256, 0, 0, 0, 256, 0, 0, 0);
  const __m128i a = AlphaLanes(s);
  // Colour lanes are scaled by the source alpha: for example, s = 200 and Fa = 128 give (25600 +
  // 128) >> 8 = 100.
  const __m128i contribution = MulRound(s, _mm_or_si128(_mm_and_si128(a, rgbMask), alpha256));
  // Every lane of d, alpha included, loses d * Fa / 256, rounded.
  const __m128i loss = MulRound(d, a);
  // Continuing the example with d = 100: the loss is (12800 + 128) >> 8 = 50, so 100 + 100 - 50 =
  // 150.
  return _mm_sub_epi16(_mm_add_epi16(d, contribution), loss);
}

DORV_INLINE void BlendRow4(const TColor32* src, TColor32* dst) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i s = Load(src);
  const __m128i d = Load(dst);
  // Zero-extends the bytes to 16-bit lanes: the low two pixels go to lo and the high two to hi.
  const __m128i lo = BlendRowHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
  const __m128i hi = BlendRowHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
  // Unsigned saturation narrows each lane back to a byte.
  Store(dst, _mm_packus_epi16(lo, hi));
}

DORV_KERNEL void BlendRowSse2(const TColor32* src, TColor32* dst, std::size_t count) {
  std::size_t i = 0;
  // Whole 16-pixel blocks prefetch each row once, then groups of four run, then single pixels use
  // the scalar formula. For example, count 23 is one block, one group and three single pixels.
  for (; i + kBlockPixels <= count; i += kBlockPixels) {
    PrefetchAhead(src + i);
    PrefetchAhead(dst + i);
    for (std::size_t j = i; j < i + kBlockPixels; j += 4) BlendRow4(src + j, dst + j);
  }
  for (; i + 4 <= count; i += 4) BlendRow4(src + i, dst + i);
  for (; i < count; ++i) dst[i] = BlendRowPixel(src[i], dst[i]);
}

DORV_INLINE void BlendEx4(const TColor32* src, TColor32* dst, __m128i master1) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i s = Load(src);
  const __m128i d = Load(dst);
  const __m128i sl = _mm_unpacklo_epi8(s, zero);
  const __m128i sh = _mm_unpackhi_epi8(s, zero);
  // The weight ((M + 1) Fa) >> 8; (M + 1) Fa <= 65280 fits a lane.
  const __m128i wl = _mm_srli_epi16(_mm_mullo_epi16(AlphaLanes(sl), master1), 8);
  const __m128i wh = _mm_srli_epi16(_mm_mullo_epi16(AlphaLanes(sh), master1), 8);
  const __m128i lo = Mix(sl, _mm_unpacklo_epi8(d, zero), wl);
  const __m128i hi = Mix(sh, _mm_unpackhi_epi8(d, zero), wh);
  Store(dst, _mm_packus_epi16(lo, hi));
}

DORV_KERNEL void BlendRowExSse2(const TColor32* src, TColor32* dst, std::size_t count,
                                std::uint32_t m) {
  // BlendRowEx passes M <= 255, so M + 1 <= 256 fits a 16-bit lane.
  const __m128i master1 = _mm_set1_epi16(static_cast<short>(m + 1));
  std::size_t i = 0;
  for (; i + kBlockPixels <= count; i += kBlockPixels) {
    PrefetchAhead(src + i);
    PrefetchAhead(dst + i);
    for (std::size_t j = i; j < i + kBlockPixels; j += 4) BlendEx4(src + j, dst + j, master1);
  }
  for (; i + 4 <= count; i += 4) BlendEx4(src + i, dst + i, master1);
  // The leftover pixels use the scalar formula, so the result does not depend on the count.
  for (; i < count; ++i) dst[i] = BlendPixelEx(src[i], dst[i], m);
}

DORV_INLINE void Combine4(TColor32* dst, __m128i fore, __m128i weight) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i d = Load(dst);
  const __m128i lo = Mix(fore, _mm_unpacklo_epi8(d, zero), weight);
  const __m128i hi = Mix(fore, _mm_unpackhi_epi8(d, zero), weight);
  Store(dst, _mm_packus_epi16(lo, hi));
}

DORV_KERNEL void CombineRowSse2(TColor32 f, TColor32* dst, std::size_t count, std::uint32_t w) {
  // The weight is 1..254 here, which fits a signed 16-bit lane.
  const __m128i weight = _mm_set1_epi16(static_cast<short>(w));
  // Broadcasts f and zero-extends two copies into 16-bit lanes; this one register serves both
  // halves of every group.
  const __m128i fore = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(f)), _mm_setzero_si128());
  std::size_t i = 0;
  for (; i + kBlockPixels <= count; i += kBlockPixels) {
    PrefetchAhead(dst + i);
    for (std::size_t j = i; j < i + kBlockPixels; j += 4) Combine4(dst + j, fore, weight);
  }
  // The same block, group and single-pixel split as BlendRowSse2, with prefetching on the
  // destination only.
  for (; i + 4 <= count; i += 4) Combine4(dst + i, fore, weight);
  for (; i < count; ++i) dst[i] = MixChannels(f, dst[i], w);
}

constexpr TBlendKernels kSse2{"sse2", BlendRowSse2, BlendRowExSse2, CombineRowSse2};

}  // namespace

const TBlendKernels& Sse2BlendKernels() {
  return kSse2;
}

}  // namespace dorv::raster::detail

#endif
