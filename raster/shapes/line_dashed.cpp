#include <algorithm>
#include <cstdlib>

#include "raster/operator_choice.h"
#include "raster/pixel_view.h"
#include "raster/shapes/line.h"
#include "raster/shapes/pen.h"
#include "raster/shapes/segment_clip.h"

namespace tormo {
namespace {

/// The pixels over which the dashes are laid: `count` of them, `step` apart.
struct DashTrack {
  Argb32* first;
  int count;
  ptrdiff_t step;
};

void DottedColumn(const DashTrack& track, Argb32 color) {
  const Pen<WordCopyOp<kFullWeight>> pen{color, kFullWeight};
  pen.Run(track.first, (track.count + 1) / 2, 2 * track.step);
}

template <class Op>
void DashRows(const DashTrack& track, int on, int off, Pen<Op> pen) {
  for (int64_t start = 0; start < track.count; start += int64_t{on} + off) {
    pen.Run(track.first + start * track.step, std::min(on, static_cast<int>(track.count - start)),
            track.step);
  }
}

}  // namespace

void StrokeDashes(Surface* surface, int x1, int y1, int x2, int y2, int on, int off, Argb32 color,
                  float alpha, CompositeMode mode) {
  if (on < 1 || off < 0) return;
  // Not in storage order like the other lines: the pattern must start at the top of the picture.
  const PixelView view(surface);
  if (!ClipSegment(&x1, &y1, &x2, &y2, view.Width(), view.Height())) return;
  const bool vertical = x1 == x2;
  if (!vertical && y1 != y2) return;

  const DashTrack track{.first = view.At(std::min(x1, x2), std::min(y1, y2)),
                        .count = std::abs(vertical ? y2 - y1 : x2 - x1),
                        .step = vertical ? view.RowStep() : 1};
  if (vertical && on == 1 && off == 1 && OperatorOf(mode) == kCompositeCopy && alpha == 1) {
    return DottedColumn(track, color);
  }
  const int weight = WeightFromAlpha(alpha);
  WithAliasedOperator(mode, weight, [&]<class Op>(Op) {
    DashRows(track, on, off, Pen<Op>{color, weight});
  });
}

}  // namespace tormo
