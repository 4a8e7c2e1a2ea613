#include <cmath>

#include "gui/graphics.h"
#include "raster/combine.h"
#include "raster/float_point.h"
#include "raster/numeric.h"
#include "raster/shapes/arc.h"
#include "raster/shapes/circle.h"
#include "raster/shapes/line.h"
#include "raster/shapes/polygon.h"

namespace tormo {
namespace {

float Weight(const BlendSpec* blend) { return BlendSpec::WeightOf(blend); }
CompositeMode Mode(const BlendSpec* blend) { return BlendSpec::CompositeModeOf(blend); }

/// Unlike a rectangle's own width and height, this cannot overflow.
float Distance(int from, int to) { return static_cast<float>(int64_t{to} - from); }

int PartWay(int from, int to, float fraction) {
  const float offset = Distance(from, to) * static_cast<float>(Limit(fraction, 0.0, 1.0));
  return SaturateToInt(from + Truncate<int64_t>(offset));
}

}  // namespace

void IGraphics::PlotPixel(const ArgbColor& color, float x, float y, const BlendSpec* blend) {
  if (!AreDrawable(x, y)) return;
  WritePixel(DrawSurface(), Truncate(x + 0.5F), Truncate(y + 0.5F), color.ToArgbWord(),
             Weight(blend), Mode(blend));
}

void IGraphics::SetPixelDirect(const ArgbColor& color, int x, int y) {
  WritePixel(DrawSurface(), x, y, color.ToArgbWord(), 1.0F, kCompositeCopy);
}

ArgbColor IGraphics::ReadPixelColor(int x, int y) const {
  const Argb32 pixel = ReadPixel(DrawSurface(), x, y);
  return {AlphaOf(pixel), RedOf(pixel), GreenOf(pixel), BlueOf(pixel)};
}

void IGraphics::StrokeSegment(const ArgbColor& color, float x1, float y1, float x2, float y2,
                              const BlendSpec* blend, bool antialias) {
  if (!AreDrawable(x1, y1, x2, y2)) return;
  StrokeLine(DrawSurface(), Truncate(x1), Truncate(y1), Truncate(x2), Truncate(y2),
             color.ToArgbWord(), Weight(blend), Mode(blend), antialias);
}

void IGraphics::StrokeRay(const ArgbColor& color, float centerX, float centerY, float angle,
                          float radius1, float radius2, const BlendSpec* blend, bool antialias) {
  const float dX = std::sin(angle), dY = -std::cos(angle);
  StrokeSegment(color, centerX + radius1 * dX, centerY + radius1 * dY, centerX + radius2 * dX,
                centerY + radius2 * dY, blend, antialias);
}

void IGraphics::StrokeArcSegment(const ArgbColor& color, float centerX, float centerY, float radius,
                                 float startAngle, float endAngle, const BlendSpec* blend,
                                 bool antialias) {
  StrokeArc(DrawSurface(), centerX, centerY, radius, startAngle, endAngle, color.ToArgbWord(),
            Weight(blend), Mode(blend), antialias);
}

void IGraphics::StrokeCircleOutline(const ArgbColor& color, float centerX, float centerY,
                                    float radius, const BlendSpec* blend, bool antialias) {
  StrokeCircle(DrawSurface(), centerX, centerY, radius, color.ToArgbWord(), Weight(blend),
               Mode(blend), antialias);
}

void IGraphics::FillCircleArea(const ArgbColor& color, float centerX, float centerY, float radius,
                               const BlendSpec* blend, bool antialias) {
  FillDisc(DrawSurface(), centerX, centerY, radius, color.ToArgbWord(), Weight(blend), Mode(blend),
           antialias);
}

void IGraphics::StrokeRoundedRect(const ArgbColor& color, const Rect& rect, const BlendSpec* blend,
                                  int cornerRadius, bool antialias) {
  StrokeRoundRect(DrawSurface(), rect.left, rect.top, Distance(rect.left, rect.right),
                  Distance(rect.top, rect.bottom), cornerRadius, color.ToArgbWord(), Weight(blend),
                  Mode(blend), antialias);
}

void IGraphics::FillTriangleShape(const ArgbColor& color, int x1, int y1, int x2, int y2, int x3,
                                  int y3, const BlendSpec* blend) {
  FillTriangleArea(DrawSurface(), x1, y1, x2, y2, x3, y3, color.ToArgbWord(), Weight(blend),
                   Mode(blend));
}

void IGraphics::FillConvexShape(const ArgbColor& color, const int* xs, const int* ys, int count,
                                const BlendSpec* blend) {
  FillConvexArea(DrawSurface(), xs, ys, count, color.ToArgbWord(), Weight(blend), Mode(blend));
}

void IGraphics::StrokeVertical(const ArgbColor& color, int x, int y1, int y2) {
  StrokeLine(DrawSurface(), x, y1, x, y2, color.ToArgbWord(), 1.0F, kCompositeCopy, false);
}

void IGraphics::StrokeHorizontal(const ArgbColor& color, int y, int x1, int x2) {
  StrokeLine(DrawSurface(), x1, y, x2, y, color.ToArgbWord(), 1.0F, kCompositeCopy, false);
}

void IGraphics::StrokeRectOutline(const ArgbColor& color, const Rect& rect) {
  for (const int y : {rect.top, rect.bottom}) StrokeHorizontal(color, y, rect.left, rect.right);
  for (const int x : {rect.left, rect.right}) StrokeVertical(color, x, rect.top, rect.bottom);
}

void IGraphics::StrokeVerticalAt(const ArgbColor& color, const Rect& rect, float fraction) {
  StrokeVertical(color, PartWay(rect.left, rect.right, fraction), rect.top, rect.bottom);
}

void IGraphics::StrokeHorizontalAt(const ArgbColor& color, const Rect& rect, float fraction) {
  StrokeHorizontal(color, PartWay(rect.bottom, rect.top, fraction), rect.left, rect.right);
}

}  // namespace tormo
