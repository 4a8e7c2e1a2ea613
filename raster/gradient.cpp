/*
 * Fills a rectangle with colour and alpha that change linearly by column and row. `GradientArea`
 * turns each channel into a fixed-point plane over the visible area, and `GradientAreaRows`
 * evaluates the four planes at each pixel and hands the values to the chosen operator.
 */
#include "raster/area_fill.h"
#include "raster/operator_choice.h"
#include "raster/pixel_view.h"

namespace tormo {
namespace {

/// One channel of a gradient across the visible area, in 16.16 fixed point.
class ChannelPlane {
 public:
  /// `scale` is the channel's value at full intensity.
  ChannelPlane(float start, float perColumn, float perRow, float scale, int x, int y) {
    start *= scale;
    perColumn *= scale;
    perRow *= scale;
    // Column 0 of the plane is the first visible one, so the start takes in the columns left of
    // the surface. At x = -3, a start of 10 and 2 per column become 16.
    if (x < 0) start -= static_cast<float>(x) * perColumn;
    if (y < 0) start -= static_cast<float>(y) * perRow;
    start_ = ToFixed(start);
    perColumn_ = ToFixed(perColumn);
    perRow_ = ToFixed(perRow);
  }

  int At(int column, int row) const {
    // Each value is computed from the start, so no rounding error builds up beyond that of the
    // steps.
    return LimitOperand((start_ + column * perColumn_ + row * perRow_) / kFixedOne);
  }

 private:
  int64_t start_;
  int64_t perColumn_;
  int64_t perRow_;
};

struct Gradient {
  ChannelPlane red, green, blue, alpha;
};

template <class Op>
void GradientAreaRows(const PixelView& area, const Gradient& gradient) {
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) {
      const int alpha = gradient.alpha.At(x, y);
      // The alpha serves as the source's alpha and as the weight, hence its scale of 256 instead
      // of 255.
      Op::Apply(BytesOf(area.At(x, y)), gradient.red.At(x, y), gradient.green.At(x, y),
                gradient.blue.At(x, y), alpha, alpha);
    }
  }
}

}  // namespace

void GradientArea(Surface* surface, int x, int y, int width, int height, const ChannelValues& start,
                  const ChannelValues& perColumn, const ChannelValues& perRow, CompositeMode mode) {
  if (!AreFinite(start.alpha, perColumn.alpha, perRow.alpha)) return;
  const PixelView area = PixelView(surface).Area(x, y, width, height);
  const Gradient gradient{
      .red = {start.red, perColumn.red, perRow.red, 255, x, y},
      .green = {start.green, perColumn.green, perRow.green, 255, x, y},
      .blue = {start.blue, perColumn.blue, perRow.blue, 255, x, y},
      .alpha = {start.alpha, perColumn.alpha, perRow.alpha, kFullWeight, x, y},
  };

  const bool opaque = start.alpha == 1 && perColumn.alpha == 0 && perRow.alpha == 0;
  if (opaque && OperatorOf(mode) == kCompositeCopy) {
    GradientAreaRows<CopyFullClampedOp>(area, gradient);
  } else {
    WithOperator<Overflow::Clamp>(mode,
                                  [&]<class Op>(Op) { GradientAreaRows<Op>(area, gradient); });
  }
}

}  // namespace tormo
