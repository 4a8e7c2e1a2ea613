#pragma once

#include <type_traits>

#include "raster/composite_mode.h"
#include "raster/operators.h"

// Each function picks the form that a mode and a weight stand for in one family of drawing calls
// and calls `draw` with it, or does not call it when they draw nothing:
//
//   WithPlainOperator(mode, weight, [&]<class Op>(Op) { StampMaskRows<Op>(area, mask, weight); });

namespace tormo {

template <Overflow overflow, class Wrapping, class Clamping>
using FormFor = std::conditional_t<overflow == Overflow::Clamp, Clamping, Wrapping>;

/// The six plain forms, by the operator byte alone. For calls whose weight varies as they go.
template <Overflow overflow = Overflow::Wrap, class Draw>
void WithOperator(CompositeMode mode, Draw&& draw) {
  switch (OperatorOf(mode)) {
    case kCompositeCopy:
      return draw(FormFor<overflow, CopyOp, CopyClampedOp>{});
    case kCompositeAdd:
      return draw(AddOp{});
    case kCompositeDodge:
      return draw(DodgeOp{});
    case kCompositeMultiply:
      return draw(FormFor<overflow, MultiplyOp, MultiplyClampedOp>{});
    case kCompositeOverlay:
      return draw(OverlayOp{});
    case kCompositeHsvShift:
      return draw(HsvShiftOp{});
  }
}

/// The plain forms, except at weight 0 and for a copy of negative weight. For masks, glyphs and
/// antialiased shapes.
template <Overflow overflow = Overflow::Wrap, class Draw>
void WithPlainOperator(CompositeMode mode, int weight, Draw&& draw) {
  if (weight == 0 || (weight < 0 && OperatorOf(mode) == kCompositeCopy)) return;
  WithOperator<overflow>(mode, draw);
}

/// The plain forms, with `CopyFullOp` and `AverageOp` for a full and a half copy. For outlines and
/// discs without antialiasing.
template <class Draw>
void WithAliasedOperator(CompositeMode mode, int weight, Draw&& draw) {
  if (OperatorOf(mode) == kCompositeCopy) {
    if (weight == kFullWeight) return draw(CopyFullOp{});
    if (weight == kHalfWeight) return draw(AverageOp{});
  }
  WithPlainOperator(mode, weight, draw);
}

/// The whole-word forms. Answers whether there is one for this mode and weight.
template <class Draw>
bool WithWordCopy(CompositeMode mode, int weight, Draw&& draw) {
  const auto tryForm = [&]<int formWeight>(WordCopyOp<formWeight> form) {
    if (weight == formWeight) draw(form);
    return weight == formWeight;
  };
  return OperatorOf(mode) == kCompositeCopy &&
         (tryForm(WordCopyOp<256>{}) || tryForm(WordCopyOp<192>{}) || tryForm(WordCopyOp<128>{}) ||
          tryForm(WordCopyOp<64>{}));
}

/// A whole-word form where there is one, else a plain one. For spans and single pixels.
template <class Draw>
void WithFillOperator(CompositeMode mode, int weight, Draw&& draw) {
  if (!WithWordCopy(mode, weight, draw)) WithPlainOperator(mode, weight, draw);
}

/// The plain and the source-alpha forms. For everything that reads a source surface.
template <Overflow overflow = Overflow::Wrap, class Draw>
void WithBlitOperator(CompositeMode mode, int weight, Draw&& draw) {
  if (weight == 0) return;
  const bool full = weight == kFullWeight;

  if (!UsesSourceAlpha(mode)) {
    if (full && OperatorOf(mode) == kCompositeCopy) {
      return draw(FormFor<overflow, CopyFullOp, CopyFullClampedOp>{});
    }
    return WithPlainOperator<overflow>(mode, weight, draw);
  }

  switch (OperatorOf(mode)) {
    case kCompositeCopy:
      if (!full) return draw(FormFor<overflow, CopySourceAlphaOp, CopySourceAlphaClampedOp>{});
      return draw(FormFor<overflow, CopyFullSourceAlphaOp, CopyFullSourceAlphaClampedOp>{});
    case kCompositeAdd:
      return draw(AddSourceAlphaOp{});
    case kCompositeDodge:
      return draw(DodgeSourceAlphaOp{});
    case kCompositeMultiply:
      return draw(FormFor<overflow, MultiplySourceAlphaOp, MultiplySourceAlphaClampedOp>{});
    case kCompositeOverlay:
      return draw(OverlaySourceAlphaOp{});
    case kCompositeHsvShift:
      return draw(HsvShiftSourceAlphaOp{});
  }
}

/// The same choice as a function to call; null when nothing is to be drawn.
template <Overflow overflow = Overflow::Wrap>
PixelOperator BlitOperatorFunction(CompositeMode mode, int weight) {
  PixelOperator apply = nullptr;
  WithBlitOperator<overflow>(mode, weight, [&]<class Op>(Op) { apply = Op::Apply; });
  return apply;
}

}  // namespace tormo
