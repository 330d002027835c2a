// The blend primitives: the listed edge values, and every kernel against the plainly written
// formulas over every combination of channel value, alpha and destination value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "raster/blend.h"
#include "raster/blend_kernels.h"
#include "tests/unit/raster/blend_reference.h"

namespace dorv::raster {
namespace {

using testing::RefBlendPixel;
using testing::RefBlendPixelEx;
using testing::RefBlendRowPixel;
using testing::RefCombinePixel;

std::string Hex(TColor32 c) {
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(c));
  return text;
}

TEST(RasterBlendPrimitives, EdgeValues) {
  EXPECT_EQ(Hex(BlendPixel(0x80FF0000, 0xFF0000FF)), "0xC0800080");
  EXPECT_EQ(Hex(BlendPixel(0x00123456, 0x89ABCDEF)), "0x89ABCDEF");
  EXPECT_EQ(Hex(BlendPixel(0xFF123456, 0x89ABCDEF)), "0xFF123456");
  EXPECT_EQ(Hex(BlendPixel(0x80FF0000, 0x00000000)), "0x40800000");
  EXPECT_EQ(Hex(BlendPixelEx(0xFFFFFFFF, 0xFF000000, 128)), "0xFF808080");
  // No copy shortcut at full weight: white over black at master alpha 255 is not white.
  EXPECT_EQ(Hex(BlendPixelEx(0xFFFFFFFF, 0x00000000, 255)), "0xFEFEFEFE");
  EXPECT_EQ(Hex(BlendPixelEx(0x00FFFFFF, 0x12345678, 255)), "0x12345678");
  // Master alpha 0 gives weight 0 for every alpha.
  EXPECT_EQ(Hex(BlendPixelEx(0xFFFFFFFF, 0x12345678, 0)), "0x12345678");
  EXPECT_EQ(Hex(CombinePixel(0xC0FFFFFF, 0xFF000000, 192)), "0xD0BFBFBF");
  EXPECT_EQ(Hex(CombinePixel(0xC0FFFFFF, 0xFF000000, 0)), "0xFF000000");
  EXPECT_EQ(Hex(CombinePixel(0xC0FFFFFF, 0xFF000000, 255)), "0xC0FFFFFF");
}

// Every kernel must give the listed row values, whatever the row length (vector body and tail).
TEST(RasterBlendPrimitives, RowEdgeValuesOnEveryKernel) {
  struct TCase {
    TColor32 src, dst, blendRow, blendRowEx128;
  };
  const TCase cases[] = {
      {0xFFFFFFFF, 0xFF000000, 0xFFFEFEFE, 0xFF808080},
      {0x80FF0000, 0x00000000, 0x80800000, 0x20400000},
      {0x00FFFFFF, 0x12345678, 0x12345678, 0x12345678},
  };
  for (const TBlendKernels* kernels : AvailableBlendKernels()) {
    for (std::size_t count : {1u, 3u, 4u, 8u, 13u}) {
      for (const TCase& c : cases) {
        std::vector<TColor32> src(count, c.src), row(count, c.dst), rowEx(count, c.dst);
        kernels->BlendRow(src.data(), row.data(), count);
        kernels->BlendRowEx(src.data(), rowEx.data(), count, 128);
        for (std::size_t i = 0; i < count; ++i) {
          EXPECT_EQ(Hex(row[i]), Hex(c.blendRow)) << kernels->Name << " count " << count;
          EXPECT_EQ(Hex(rowEx[i]), Hex(c.blendRowEx128)) << kernels->Name << " count " << count;
        }
      }
    }
  }
}

TEST(RasterBlendPrimitives, VectorKernelsAreAvailableOnX86) {
  std::vector<std::string> names;
  for (const TBlendKernels* kernels : AvailableBlendKernels()) names.emplace_back(kernels->Name);
  ASSERT_FALSE(names.empty());
  std::string seen;
  for (const std::string& name : names) seen += name + " ";
  std::printf("blend kernels on this processor: %s\n", seen.c_str());
  EXPECT_EQ(names.front(), "scalar");
  EXPECT_EQ(names.back(), ActiveBlendKernels().Name);
#if defined(__x86_64__)
  // Every 64-bit x86 processor has SSE2: the vector path is always exercised there.
  EXPECT_NE(std::find(names.begin(), names.end(), "sse2"), names.end());
#endif
}

// The public row functions take the shortcuts that are theirs: weights 0 and 255 of CombineRow,
// master alpha above 255 counting as 255.
TEST(RasterBlendPrimitives, RowFunctionLimits) {
  std::vector<TColor32> row(9, 0x11223344);
  CombineRow(0x80FFFFFF, row.data(), row.size(), 0);
  EXPECT_EQ(Hex(row[8]), "0x11223344");
  CombineRow(0x80FFFFFF, row.data(), row.size(), 255);
  EXPECT_EQ(Hex(row[8]), "0x80FFFFFF");
  std::vector<TColor32> src(9, 0xFFFFFFFF), a(9, 0xFF000000), b(9, 0xFF000000);
  BlendRowEx(src.data(), a.data(), a.size(), 255);
  BlendRowEx(src.data(), b.data(), b.size(), 1000);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Hex(BlendPixelEx(0xFFFFFFFF, 0xFF000000, 1000)), Hex(a[0]));
}

// Random rows of every length from 0 to 40 at every start offset modulo 8: each kernel equals
// the scalar one, tails and unaligned starts included.
TEST(RasterBlendPrimitives, KernelsMatchScalarOnEveryLengthAndOffset) {
  std::mt19937 random(7);
  std::vector<TColor32> src(64), dst(64);
  for (auto& p : src) p = static_cast<TColor32>(random());
  for (auto& p : dst) p = static_cast<TColor32>(random());
  const TBlendKernels& scalar = ScalarBlendKernels();
  for (const TBlendKernels* kernels : AvailableBlendKernels()) {
    for (std::size_t offset = 0; offset < 8; ++offset) {
      for (std::size_t count = 0; count <= 40; ++count) {
        auto expected = dst, actual = dst;
        scalar.BlendRow(&src[offset], &expected[offset], count);
        kernels->BlendRow(&src[offset], &actual[offset], count);
        ASSERT_EQ(expected, actual) << kernels->Name << " BlendRow " << offset << "+" << count;
        expected = actual = dst;
        scalar.BlendRowEx(&src[offset], &expected[offset], count, 77);
        kernels->BlendRowEx(&src[offset], &actual[offset], count, 77);
        ASSERT_EQ(expected, actual) << kernels->Name << " BlendRowEx " << offset << "+" << count;
        expected = actual = dst;
        scalar.CombineRow(0x9A3C5EF1, &expected[offset], count, 99);
        kernels->CombineRow(0x9A3C5EF1, &actual[offset], count, 99);
        ASSERT_EQ(expected, actual) << kernels->Name << " CombineRow " << offset << "+" << count;
      }
    }
  }
}

// One pass of an exhaustive sweep. Pixel i = (Fa << 8) | c of the source has alpha Fa and colour
// channels that are bijections of c; the destination's channels are bijections of Pass for each
// fixed (Fa, c). Over the 256 passes every colour channel thus meets every (Fa, F.c, D.c) and the
// alpha channel every (Fa, D.a).
constexpr std::size_t kPassPixels = 65536;

void FillPass(std::uint32_t pass, std::vector<TColor32>& src, std::vector<TColor32>& dst) {
  for (std::uint32_t i = 0; i < kPassPixels; ++i) {
    const std::uint32_t fa = i >> 8;
    const std::uint32_t c = i & 0xFF;
    src[i] = (fa << 24) | (c << 16) | (((c * 7 + 13) & 0xFF) << 8) | (255 - c);
    dst[i] = (((pass + fa + c) & 0xFF) << 24) | (((pass + c) & 0xFF) << 16) |
             (((pass + 3 * c + fa) & 0xFF) << 8) | ((pass * 5 + c) & 0xFF);
  }
}

// Index of the first difference, or -1.
long FirstMismatch(const std::vector<TColor32>& a, const std::vector<TColor32>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return static_cast<long>(i);
  }
  return -1;
}

std::string Describe(const char* kernel, std::uint32_t pass, long i,
                     const std::vector<TColor32>& src, const std::vector<TColor32>& dst,
                     const std::vector<TColor32>& got, const std::vector<TColor32>& expected) {
  const auto k = static_cast<std::size_t>(i);
  return std::string(kernel) + " pass " + std::to_string(pass) + ": F " + Hex(src[k]) + " B " +
         Hex(dst[k]) + " gave " + Hex(got[k]) + ", formula " + Hex(expected[k]);
}

TEST(RasterBlendExhaustive, BlendRowOnEveryKernel) {
  std::vector<TColor32> src(kPassPixels), dst(kPassPixels), expected(kPassPixels), got;
  for (std::uint32_t pass = 0; pass < 256; ++pass) {
    FillPass(pass, src, dst);
    for (std::size_t i = 0; i < kPassPixels; ++i) expected[i] = RefBlendRowPixel(src[i], dst[i]);
    for (const TBlendKernels* kernels : AvailableBlendKernels()) {
      got = dst;
      kernels->BlendRow(src.data(), got.data(), kPassPixels);
      const long bad = FirstMismatch(got, expected);
      ASSERT_EQ(bad, -1) << Describe(kernels->Name, pass, bad, src, dst, got, expected);
    }
  }
}

// BlendRowEx depends on the master alpha only through the weight ((M + 1) Fa) >> 8. Every
// (M, Fa, F.c) is swept with the destination varying with M; at M = 255 the weight is Fa itself,
// so the full sweep there meets every (weight, F.c, D.c).
TEST(RasterBlendExhaustive, BlendRowExOnEveryKernel) {
  std::vector<TColor32> src(kPassPixels), dst(kPassPixels), expected(kPassPixels), got;
  const auto sweep = [&](std::uint32_t master, std::uint32_t pass) {
    FillPass(pass, src, dst);
    for (std::size_t i = 0; i < kPassPixels; ++i) {
      expected[i] = RefBlendPixelEx(src[i], dst[i], master);
    }
    for (const TBlendKernels* kernels : AvailableBlendKernels()) {
      got = dst;
      kernels->BlendRowEx(src.data(), got.data(), kPassPixels, master);
      const long bad = FirstMismatch(got, expected);
      ASSERT_EQ(bad, -1) << "M " << master << " "
                         << Describe(kernels->Name, pass, bad, src, dst, got, expected);
    }
  };
  for (std::uint32_t master = 0; master < 256; ++master) sweep(master, (master * 151) & 0xFF);
  for (std::uint32_t pass = 0; pass < 256; ++pass) sweep(255, pass);
}

// CombineRow: one colour over a row with a fixed weight; every (W, F.c, D.c) for W in 1..254.
TEST(RasterBlendExhaustive, CombineRowOnEveryKernel) {
  std::vector<TColor32> dst(256), expected(256), got;
  for (std::uint32_t j = 0; j < 256; ++j) {
    dst[j] = (j << 24) | (j << 16) | ((255 - j) << 8) | ((j * 7) & 0xFF);
  }
  for (std::uint32_t w = 1; w < 255; ++w) {
    for (std::uint32_t f = 0; f < 256; ++f) {
      const TColor32 fore = (f << 24) | (f << 16) | ((255 - f) << 8) | ((f * 3) & 0xFF);
      for (std::size_t i = 0; i < 256; ++i) expected[i] = RefCombinePixel(fore, dst[i], w);
      for (const TBlendKernels* kernels : AvailableBlendKernels()) {
        got = dst;
        kernels->CombineRow(fore, got.data(), got.size(), w);
        const long bad = FirstMismatch(got, expected);
        ASSERT_EQ(bad, -1) << "W " << w << " "
                           << Describe(kernels->Name, f, bad, dst, dst, got, expected);
      }
    }
  }
}

// The single-pixel primitives over every (alpha or weight, F.c, B.c): one call per pixel of the
// sweep, each channel carrying its own combination.
TEST(RasterBlendExhaustive, PixelPrimitives) {
  std::vector<TColor32> src(kPassPixels), dst(kPassPixels);
  for (std::uint32_t pass = 0; pass < 256; ++pass) {
    FillPass(pass, src, dst);
    for (std::size_t i = 0; i < kPassPixels; ++i) {
      const TColor32 weight = src[i] >> 24;
      if (BlendPixel(src[i], dst[i]) != RefBlendPixel(src[i], dst[i]) ||
          CombinePixel(src[i], dst[i], weight) != RefCombinePixel(src[i], dst[i], weight) ||
          BlendPixelEx(src[i], dst[i], 255) != RefBlendPixelEx(src[i], dst[i], 255) ||
          BlendRowPixel(src[i], dst[i]) != RefBlendRowPixel(src[i], dst[i])) {
        FAIL() << "F " << Hex(src[i]) << " B " << Hex(dst[i]) << ": BlendPixel "
               << Hex(BlendPixel(src[i], dst[i])) << " CombinePixel "
               << Hex(CombinePixel(src[i], dst[i], weight)) << " BlendPixelEx "
               << Hex(BlendPixelEx(src[i], dst[i], 255));
      }
    }
  }
}

}  // namespace
}  // namespace dorv::raster
