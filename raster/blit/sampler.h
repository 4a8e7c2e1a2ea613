#pragma once

#include <optional>

#include "raster/pixel_view.h"

namespace tormo {

/// Mixes two pixels channel by channel; `fraction`, out of 65536, is the neighbour's share.
Argb32 InterpolatePixel2(Argb32 pixel, Argb32 neighbour, int fraction);

/// Mixes the first two pixels of two rows.
Argb32 InterpolatePixel2x2(const Argb32* row, const Argb32* nextRow, int fx, int fy);

/// Adds up pixels channel by channel, each with a weight. The weights may total 2^24.
class WeightedSum {
 public:
  void Add(Argb32 pixel, uint32_t weight) {
    alpha_ += AlphaOf(pixel) * weight;
    red_ += RedOf(pixel) * weight;
    green_ += GreenOf(pixel) * weight;
    blue_ += BlueOf(pixel) * weight;
    total_ += weight;
  }

  Argb32 Mean() const {
    if (total_ == 0) return 0;
    return PackArgb(alpha_ / total_, red_ / total_, green_ / total_, blue_ / total_);
  }

 private:
  uint32_t alpha_ = 0;
  uint32_t red_ = 0;
  uint32_t green_ = 0;
  uint32_t blue_ = 0;
  uint32_t total_ = 0;
};

/// Reads a source at 16.16 positions for the scaled and transformed blits. A position whose pixel
/// is outside the limits has no colour. Positions are truncated toward zero, so those between -1
/// and 0 belong to pixel 0.
class Sampler {
 public:
  Sampler(const PixelView& source, const PixelRect& limits)
      : source_(source), limits_(limits.Intersection(source.Bounds())) {}

  std::optional<Argb32> Pixel(int64_t column, int64_t row) const {
    if (!limits_.Contains(column, row)) return std::nullopt;
    return *source_.At(column, row);
  }

  std::optional<Argb32> Nearest(int64_t u, int64_t v) const {
    return Pixel(u / kFixedOne, v / kFixedOne);
  }

  /// Mixes in only those neighbours that are within the limits.
  std::optional<Argb32> Bilinear(int64_t u, int64_t v) const;

 private:
  PixelView source_;
  PixelRect limits_;
};

}  // namespace tormo
