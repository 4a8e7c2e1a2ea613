/*
 * Loads and derives bitmaps, and paints bitmaps, fills and text into the back buffer. Surfaces and
 * fonts live in shared stores, and a BitmapInfo only points at its surface and adds a size and a
 * frame count. Frame painting and the masked rotation both end in PaintBitmapArea, which clips to
 * the area being repainted. Text painting holds the font store's lock from the lookup to the last
 * glyph.
 */
#include <numbers>

#include "framework/numeric.h"
#include "gui/graphics.h"
#include "gui/resource_stores.h"
#include "raster/area_fill.h"
#include "raster/blit/composite.h"
#include "raster/blit/stretch.h"
#include "raster/blit/transform.h"
#include "raster/pixel_view.h"

namespace tormo {
namespace {

BitmapInfo Describe(Surface* surface, int frameCount) {
  // Without a surface only the frame count is filled in, which is how a failed read reaches the
  // caller.
  if (!surface) return {.frameCount = frameCount};
  return {surface, surface->Width(), surface->Height(), frameCount};
}

/// For a width and a height that cannot overflow.
PixelRect PixelRectOf(const Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

TextFormat FormatOf(const TextStyle& style) {
  TextFormat format = kTextNoClip;
  if (style.color.a < 255) format |= kTextScaleByColorAlpha;
  if (style.alignment == TextAlignment::Left) return format;
  return format | (style.alignment == TextAlignment::Center ? kTextCenter : kTextRight);
}

}  // namespace

// The lookup goes by resource id alone, so a second call with the same id gets the first surface,
// whatever its file name. The frame count belongs to the returned description and may differ from
// call to call. A failed read is not stored, and the next call tries again.
BitmapInfo IGraphics::LoadResourceBitmap(int resourceId, const char* fileName, int frameCount) {
  ResourceBitmapStore& store = ResourceBitmapStore::Shared();
  Surface* surface = store.Find(resourceId);
  if (!surface) {
    std::unique_ptr<Surface> decoded = ReadBitmapResource(resourceId, fileName);
    if (decoded) surface = store.Add(std::move(decoded), resourceId);
  }
  return Describe(surface, frameCount);
}

// Each call adds another surface that stays until the library is unloaded, so derived bitmaps are
// best made once and kept, not made anew for every repaint.
BitmapInfo IGraphics::KeepBitmapInStore(std::unique_ptr<Surface> surface, int frameCount) {
  ResourceBitmapStore& store = ResourceBitmapStore::Shared();
  return Describe(store.Add(std::move(surface), ResourceBitmapStore::kDerived), frameCount);
}

BitmapInfo IGraphics::ScaledBitmapCopy(const BitmapInfo& source, int width, int height) {
  auto copy = std::make_unique<HeapSurface>(width, height);
  // Pixels that the stretch leaves unwritten then read as 0.
  ClearSurface(copy.get(), 0);
  StretchSurface(copy.get(), source.surface, 0, 0, width, height, 0, 0, source.width, source.height,
                 1.0F, kCompositeFilter);
  return KeepBitmapInStore(std::move(copy), source.frameCount);
}

BitmapInfo IGraphics::CroppedBitmapCopy(const BitmapInfo& source, const Rect& area) {
  const PixelRect from = PixelRectOf(area);
  auto copy = std::make_unique<HeapSurface>(from.Width(), from.Height());
  ClearSurface(copy.get(), 0);
  CompositeSurface(copy.get(), source.surface, 0, 0, &from, 1.0F, kCompositeCopy);
  return KeepBitmapInStore(std::move(copy), source.frameCount);
}

bool IGraphics::PaintBitmapArea(const BitmapInfo& bitmap, const Rect& destination, int sourceX,
                                int sourceY, const BlendSpec* blend) {
  // What the clip cuts off at the left and top must be skipped in the source too. With a
  // destination from 10, a clip from 30 and `sourceX` 5, reading starts at 5 + 30 - 10 = 25. The
  // sums are made in 64 bits and saturated, so extreme coordinates cannot wrap around.
  const Rect clip = destination.Intersection(redrawRect_);
  CompositeSurfaceArea(DrawSurface(), bitmap.surface, clip.left, clip.top,
                       SaturateToInt(int64_t{sourceX} + clip.left - destination.left),
                       SaturateToInt(int64_t{sourceY} + clip.top - destination.top), clip.Width(),
                       clip.Height(), BlendSpec::WeightOf(blend),
                       BlendSpec::CompositeModeOf(blend));
  return true;
}

bool IGraphics::PaintBitmapFrame(const BitmapInfo& bitmap, const Rect& destination, int frame,
                                 const BlendSpec* blend) {
  // Frames are stacked from top to bottom and count from 1; 0 and negative numbers show the first
  // one too. With a height of 100 and 3 frames, frame 2 starts at 33.3, rounded to 33, and frame 3
  // at 66.7, rounded to 67.
  const bool isLaterFrame = bitmap.frameCount >= 2 && frame >= 2;
  const double top = isLaterFrame ? bitmap.height * (frame - 1.0) / bitmap.frameCount : 0.0;
  return PaintBitmapArea(bitmap, destination, 0, Truncate(top + 0.5), blend);
}

void IGraphics::PaintRotatedBitmap(const BitmapInfo& bitmap, int centerX, int centerY,
                                   double radians, int yOffset, const BlendSpec* blend) {
  const int width = bitmap.width, height = bitmap.height;
  // The centre becomes a top left corner: a bitmap 5 wide around 100 starts at 100 - 2 = 98.
  RotateSurface(DrawSurface(), bitmap.surface, SaturateToInt(int64_t{centerX} - width / 2),
                SaturateToInt(int64_t{centerY} - height / 2), width, height, 0, 0, width, height,
                radians, false, BlendSpec::WeightOf(blend),
                BlendSpec::CompositeModeOf(blend) | kCompositeFilter, 0, yOffset);
}

// The layers are put together at the origin of the scratch surface, which each call overwrites,
// and only the result goes to (x, y). The angle is in degrees here, unlike in PaintRotatedBitmap.
void IGraphics::PaintRotatedMaskedBitmap(const BitmapInfo& base, const BitmapInfo& mask,
                                         const BitmapInfo& top, int x, int y, double degrees,
                                         const BlendSpec* blend) {
  const int width = base.width, height = base.height;
  const auto layOn = [&](const BitmapInfo& layer, CompositeMode mode) {
    RotateSurface(&scratchSurface_, layer.surface, 0, 0, width, height, 0, 0, width, height,
                  degrees * std::numbers::pi / 180.0, true, 1.0F,
                  mode | kCompositeFilter | kCompositeSourceAlpha, width % 2 ? -0.5F : 0.0F, 0);
  };
  // The base gives the colours, and the turned mask the outline.
  CopySurface(&scratchSurface_, base.surface);
  // Takes the alpha from the base but keeps its colours, so that the outline comes from the mask
  // added next.
  MaskArea(&scratchSurface_, 0, 0, width, height, kRgbBits, 0);
  layOn(mask, kCompositeAdd);
  layOn(top, kCompositeCopy);
  const PixelRect box = PixelRect::FromSize(x, y, width, height);
  PaintBitmapArea(Describe(&scratchSurface_, 1), {x, y, box.right, box.bottom}, 0, 0, blend);
}

bool IGraphics::FillRectArea(const ArgbColor& color, const Rect& area, const BlendSpec* blend) {
  // The limit here is the surface, not the area being repainted, so a fill can reach beyond that
  // area.
  const PixelRect visible = PixelRectOf(area).Intersection(PixelView(DrawSurface()).Bounds());
  FillArea(DrawSurface(), visible.left, visible.top, visible.Width(), visible.Height(),
           color.ToArgbWord(), BlendSpec::WeightOf(blend), BlendSpec::CompositeModeOf(blend));
  return true;
}

bool IGraphics::PaintText(TextStyle* style, const char* text, const Rect& box) {
  // Nothing to draw counts as success; false is kept for a missing font.
  if (!text || !*text) return true;
  // Held until the text is drawn, because the font is shared and its colour is set just before
  // use. FindOrCreateFont takes the same lock again, so the mutex must let its own thread in
  // twice.
  MutexLock lock(FontStore::Shared().Lock());
  // A font already noted in the style is used without a search, so whoever changes the style's
  // typeface or size must also clear `font`. The colour is applied anew on each call.
  FontFace* const font = style->font ? style->font : FindOrCreateFont(style);
  if (!font) return false;
  PixelRect textBox = PixelRectOf(box);
  font->SetForeColor(style->color.ToArgbWord());
  font->RenderText(DrawSurface(), text, -1, &textBox, FormatOf(*style));
  return true;
}

FontFace* IGraphics::FindOrCreateFont(TextStyle* style) {
  FontStore& store = FontStore::Shared();
  MutexLock lock(store.Lock());
  style->font = store.Find(*style);
  // When no font can be made, the style keeps a null one and the next paint tries again.
  if (!style->font) {
    std::unique_ptr<FontFace> font = NewFont(*style);
    if (font) style->font = store.Add(std::move(font), *style);
  }
  return style->font;
}

}  // namespace tormo
