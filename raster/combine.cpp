/*
 * Combines one colour into one pixel and looks the operator up on each call. The mode functions
 * share `ApplyMode` and differ in whether the operator wraps or clamps its results, while
 * `WritePixel` clips to the surface and uses the fill operators.
 */
#include "raster/combine.h"

#include "raster/operator_choice.h"
#include "raster/pixel_view.h"

namespace tormo {
namespace {

template <Overflow overflow>
void ApplyMode(uint8_t* pixel, int r, int g, int b, int a, int weight, CompositeMode mode) {
  const PixelOperator apply = BlitOperatorFunction<overflow>(mode, weight);
  if (!apply) return;
  // Limiting comes before the operator multiplies: a red of 40000 arrives as 32767.
  apply(pixel, LimitOperand(r), LimitOperand(g), LimitOperand(b), LimitOperand(a),
        LimitOperand(weight));
}

}  // namespace

void WritePixel(Surface* surface, int x, int y, Argb32 color, float alpha, CompositeMode mode) {
  const PixelView view(surface);
  if (!view.Contains(x, y)) return;
  const int weight = WeightFromAlpha(alpha);
  WithFillOperator(mode, weight,
                   [&]<class Op>(Op) { CombinePixel<Op>(view.At(x, y), color, weight); });
}

Argb32 ApplyModeToValue(Argb32 pixel, Argb32 color, float alpha, CompositeMode mode) {
  // `pixel` is a copy, so the caller's value does not change.
  ApplyModeToPixel(BytesOf(&pixel), RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color),
                   WeightFromAlpha(alpha), mode);
  return pixel;
}

void ApplyModeToPixel(uint8_t* pixel, int r, int g, int b, int a, int weight, CompositeMode mode) {
  ApplyMode<Overflow::Wrap>(pixel, r, g, b, a, weight, mode);
}

void ApplyModeToPixelClamped(uint8_t* pixel, int r, int g, int b, int a, int weight,
                             CompositeMode mode) {
  ApplyMode<Overflow::Clamp>(pixel, r, g, b, a, weight, mode);
}

}  // namespace tormo
