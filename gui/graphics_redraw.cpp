#include "gui/graphics.h"

namespace tormo {
namespace {

bool Covers(const Rect& area, const Rect& part) {
  return part.Width() <= 0 || part.Height() <= 0 || area.Union(part) == area;
}

}  // namespace

void IGraphics::ApplyHandedOver() {
  for (IControl* control : controls_) control->ApplyHandedOver();
}

bool IGraphics::CollectDirtyArea(Rect* area) {
  bool isAnyDirty = false;
  for (int i = 0; i < ControlCount(); ++i) {
    IControl* const control = ControlAt(i);
    control->NotifyIfChanged();
    if (!control->NeedsRedraw()) continue;
    *area = area->Union(control->GetRect());
    isAnyDirty = true;
  }
  return isAnyDirty;
}

bool IGraphics::RepaintArea(const Rect& area) {
  if (redrawWholeArea_) {
    RepaintAllWithin(area);
  } else if (ControlCount() > 0 && ControlAt(0)->NeedsRedraw()) {
    RepaintAllWithin(ControlAt(0)->GetRect());
  } else {
    for (int i = 1; i < ControlCount(); ++i) {
      if (ControlAt(i)->NeedsRedraw()) RepaintAround(ControlAt(i));
    }
  }
  return PresentArea(area);
}

void IGraphics::RepaintAllWithin(const Rect& area) {
  redrawRect_ = area;
  for (IControl* control : controls_) {
    if (!control->IsHidden() && area.Intersects(control->GetRect())) control->Paint(this);
    // Windows may ask for some other area between two frames; a change outside it must not be lost.
    if (Covers(area, control->GetRect().Intersection({0, 0, width_, height_})))
      control->FinishRedraw();
  }
}

void IGraphics::RepaintAround(IControl* dirty) {
  redrawRect_ = dirty->GetRect();
  for (IControl* control : controls_) {
    const bool isInvolved = control == dirty || control->GetRect().Intersects(redrawRect_);
    if (isInvolved && !control->IsHidden()) control->Paint(this);
  }
  dirty->FinishRedraw();
}

void IGraphics::InvalidateAllControls() {
  for (IControl* control : controls_) control->Invalidate(false);
}

void IGraphics::SetRedrawWholeArea(bool wholeArea) {
  redrawWholeArea_ = wholeArea;
  InvalidateAllControls();
}

}  // namespace tormo
