#pragma once

#include <array>
#include <cstdint>

#include "framework/containers/record_array.h"
#include "raster/coverage_mask.h"

namespace tormo {

inline constexpr int kAsciiCodes = 128;

struct GlyphRecord {
  static constexpr int kNotRendered = 0;
  static constexpr int kNoPixels = -1;

  bool HasMask() const { return offset > 0; }

  /// Where the mask starts in the cache's store, plus one; or one of the two constants.
  int offset = kNotRendered;
  int width = 0;
  int height = 0;
  /// From this character to the next, in pixels.
  int advance = 0;
  int code = 0;
};

/// The coverage masks of one font's characters. Nothing is evicted. Adding to the cache may move
/// the records beyond ASCII and every mask.
class GlyphCache {
 public:
  /// An ASCII character always has a record; any other gives null until it is added.
  GlyphRecord* Find(uint16_t code);
  /// Null when memory has run out.
  GlyphRecord* FindOrAdd(uint16_t code);

  /// Gives the glyph a mask of this size and returns its bytes to be filled, or null.
  uint8_t* NewMask(GlyphRecord& glyph, int width, int height);
  CoverageMask MaskOf(const GlyphRecord& glyph) const;

  void Empty();

 private:
  static constexpr int kStoreGranularity = 65536;

  int PlaceOf(uint16_t code) const;

  std::array<GlyphRecord, kAsciiCodes> ascii_;
  /// Sorted by code.
  RecordArray<GlyphRecord> extended_;
  RecordArray<uint8_t> store_{kStoreGranularity};
};

}  // namespace tormo
