/*
 * Finds glyph records directly by code for ASCII and by binary search beyond it, and appends all
 * masks to one byte store. Records keep offsets rather than pointers, so they stay valid when the
 * store moves.
 */
#include "raster/text/glyph_cache.h"

#include <algorithm>

namespace tormo {
namespace {

int CompareGlyphCode(int a, int b) { return a - b; }

}  // namespace

GlyphRecord* GlyphCache::Find(uint16_t code) {
  if (code < kAsciiCodes) return &ascii_[code];
  const int place = PlaceOf(code);
  // The place may be the end or hold a larger code: among 200 and 300, code 250 gets place 1,
  // which holds 300.
  return extended_.HasIndex(place) && extended_[place].code == code ? &extended_[place] : nullptr;
}

GlyphRecord* GlyphCache::FindOrAdd(uint16_t code) {
  GlyphRecord* const found = Find(code);
  return found ? found : extended_.Insert(PlaceOf(code), {.code = code});
}

int GlyphCache::PlaceOf(uint16_t code) const {
  const auto isBefore = [code](const GlyphRecord& glyph) {
    return CompareGlyphCode(glyph.code, code) < 0;
  };
  return static_cast<int>(std::partition_point(extended_.begin(), extended_.end(), isBefore) -
                          extended_.begin());
}

uint8_t* GlyphCache::NewMask(GlyphRecord& glyph, int width, int height) {
  const int start = store_.GetSize();
  // The product is formed in 64 bits, and the glyph stays unchanged if the store cannot grow.
  const int64_t end = start + int64_t{width} * height;
  if (end > INT_MAX || !store_.Resize(static_cast<int>(end))) return nullptr;
  glyph.offset = start + 1;
  glyph.width = width;
  glyph.height = height;
  return &store_[start];
}

CoverageMask GlyphCache::MaskOf(const GlyphRecord& glyph) const {
  if (!glyph.HasMask()) return {};
  return {&store_[glyph.offset - 1], glyph.width, glyph.height};
}

void GlyphCache::Empty() {
  ascii_.fill({});
  extended_.Empty();
  store_.Empty();
}

}  // namespace tormo
