#pragma once

#include <algorithm>
#include <cstdint>

#include "raster/numeric.h"
#include "raster/pixel.h"

namespace tormo {

/// How a drawing call combines its colour with the target: an operator in the low byte, plus
/// flags. An operator that a call does not know draws nothing.
using CompositeMode = uint32_t;

inline constexpr CompositeMode kCompositeCopy = 0;
inline constexpr CompositeMode kCompositeAdd = 1;
inline constexpr CompositeMode kCompositeDodge = 2;
inline constexpr CompositeMode kCompositeMultiply = 3;
inline constexpr CompositeMode kCompositeOverlay = 4;
/// Red shifts the target's hue, green its saturation and blue its value; 128 is no change.
inline constexpr CompositeMode kCompositeHsvShift = 5;
/// Plus 4 x the target's byte plus the source's byte: copies one channel. Unscaled blits only.
inline constexpr CompositeMode kCompositeChannelCopy = 0xF0;

/// Scaled and transformed blits interpolate.
inline constexpr CompositeMode kCompositeFilter = 0x100;
/// The alpha of the source pixel, or of a fill's colour, scales the weight.
inline constexpr CompositeMode kCompositeSourceAlpha = 0x10000;

constexpr CompositeMode OperatorOf(CompositeMode mode) { return mode & 0xFF; }
constexpr bool UsesSourceAlpha(CompositeMode mode) { return mode & kCompositeSourceAlpha; }
constexpr bool IsFiltered(CompositeMode mode) { return (mode & 0xFF00) == kCompositeFilter; }

/// The weight of alpha 1.0.
inline constexpr int kFullWeight = 256;
inline constexpr int kHalfWeight = kFullWeight / 2;

/// Weights outside 0..256 overshoot, and so may channel values. Both are kept within plus or minus
/// this, so that the product of any two fits an `int`.
inline constexpr int kLargestOperand = 32767;

constexpr int LimitOperand(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, -kLargestOperand, kLargestOperand));
}

/// 0, which draws nothing, when the alpha is not a number.
inline int WeightFromAlpha(float alpha) { return LimitOperand(Truncate(alpha * kFullWeight)); }

inline float ScaleByColorAlpha(float alpha, Argb32 color) {
  return alpha * (static_cast<float>(AlphaOf(color)) * (1.0F / 255));
}

}  // namespace tormo
