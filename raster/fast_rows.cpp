#include "raster/fast_rows.h"

#include <emmintrin.h>

#include "raster/operators.h"

namespace tormo {
namespace {

using FourPixels = __m128i;
constexpr int kPixelsAtOnce = 4;

FourPixels Load(const Argb32* pixels) {
  return _mm_loadu_si128(reinterpret_cast<const FourPixels*>(pixels));
}

void Store(Argb32* pixels, FourPixels value) {
  _mm_storeu_si128(reinterpret_cast<FourPixels*>(pixels), value);
}

// s + (d - s) * kept / 256 in every byte; both halves of a pixel of `kept` hold 0..256. The
// division truncates toward zero, so it is done on the distance and the sign is put back after.
FourPixels Mix(FourPixels d, FourPixels s, FourPixels kept) {
  const FourPixels above = _mm_subs_epu8(d, s);
  const FourPixels below = _mm_subs_epu8(s, d);
  const FourPixels distance = _mm_or_si128(above, below);

  const FourPixels evenBytes = _mm_mulhi_epu16(_mm_slli_epi16(distance, 8), kept);
  const FourPixels oddBytes = _mm_mulhi_epu16(_mm_and_si128(distance, _mm_set1_epi16(-256)), kept);
  const FourPixels left = _mm_or_si128(evenBytes, _mm_slli_epi16(oddBytes, 8));

  return _mm_sub_epi8(_mm_add_epi8(s, _mm_min_epu8(left, above)), _mm_min_epu8(left, below));
}

FourPixels AlphaOver(FourPixels d, FourPixels s) {
  const FourPixels alphaBits = _mm_set1_epi32(static_cast<int>(kAlphaBits));
  const FourPixels alphaOnce = _mm_srli_epi32(s, 24);
  const FourPixels alpha = _mm_or_si128(alphaOnce, _mm_slli_epi32(alphaOnce, 16));
  // 255 - alpha, but all 256 under a transparent pixel, where the comparison gives -1.
  const FourPixels kept = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(255), alpha),
                                        _mm_cmpeq_epi16(alpha, _mm_setzero_si128()));
  return _mm_or_si128(_mm_andnot_si128(alphaBits, Mix(d, s, kept)),
                      _mm_and_si128(alphaBits, _mm_adds_epu8(d, s)));
}

}  // namespace

void AlphaOverRow(Argb32* dest, const Argb32* source, int count) {
  int x = 0;
  for (; x <= count - kPixelsAtOnce; x += kPixelsAtOnce) {
    Store(dest + x, AlphaOver(Load(dest + x), Load(source + x)));
  }
  for (; x < count; ++x) CombinePixel<CopyFullSourceAlphaOp>(dest + x, source[x], kFullWeight);
}

void TintRow(Argb32* dest, int count, Argb32 color, int weight) {
  int x = 0;
  if (weight >= 0 && weight <= kFullWeight) {
    const FourPixels s = _mm_set1_epi32(static_cast<int>(color));
    const FourPixels kept = _mm_set1_epi16(static_cast<int16_t>(kFullWeight - weight));
    for (; x <= count - kPixelsAtOnce; x += kPixelsAtOnce) {
      Store(dest + x, Mix(Load(dest + x), s, kept));
    }
  }
  for (; x < count; ++x) CombinePixel<CopyOp>(dest + x, color, weight);
}

}  // namespace tormo
