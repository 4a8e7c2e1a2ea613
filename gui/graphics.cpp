/*
 * Builds the editor's control list and ties its state to the life of the window. Insertions run
 * under the plug-in's lock and renumber the controls above them. Opening the window makes the
 * current thread the editor thread, while closing or resizing first interrupts input, before the
 * controls or the window's hold on the plug-in go.
 */
#include "gui/graphics.h"

#include "gui/area_controls.h"
#include "gui/bitmap_controls.h"

namespace tormo {
namespace {

constexpr int kDefaultFrameRate = 25;

}  // namespace

IGraphics::IGraphics(IEffectBase* plug, int width, int height, int framesPerSecond)
    : plug_(plug),
      width_(width),
      height_(height),
      frameRate_(framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate),
      gesture_(plug) {}

IGraphics::~IGraphics() = default;

void IGraphics::InsertControl(std::unique_ptr<IControl> control, int index) {
  // Host threads walk the list under this lock.
  PlugLock lock(plug_);
  controls_.Adopt(std::move(control), index);
  // Controls from `index` on have moved up one place: an insertion at 0 below three others
  // renumbers 0 to 3.
  for (int i = index; i < ControlCount(); ++i) ControlAt(i)->SetIndexInEditor(this, i);
}

int IGraphics::AddControl(std::unique_ptr<IControl> control) {
  InsertControl(std::move(control), ControlCount());
  return ControlCount() - 1;
}

void IGraphics::AddBackgroundImage(int resourceId, const char* fileName) {
  const BitmapInfo bitmap = LoadResourceBitmap(resourceId, fileName);
  InsertControl(std::make_unique<IBitmapControl>(plug_, 0, 0, bitmap, BlendKind::OpaqueCopy), 0);
}

void IGraphics::AddColorPanel(const ArgbColor& color) {
  InsertControl(std::make_unique<IColorPanelControl>(plug_, Rect(0, 0, width_, height_), color), 0);
}

void IGraphics::CreateDrawSurfaces() {
  drawSurface_ = NewDrawSurface(width_, height_);
  // The building is over, and the thread that did it need not be the one that opens the window.
  editorThread_ = kNoThread;
}

void IGraphics::ResizeEditor(int width, int height) {
  // Comes before the list is emptied, so that no captured index or menu request outlives its
  // control.
  InterruptInput();
  PlugLock lock(plug_);
  width_ = width;
  height_ = height;
  controls_.Empty(true);
  if (drawSurface_) drawSurface_->SetSize(width, height);
  plug_->AdoptEditorSize();
}

void IGraphics::OnWindowOpened() {
  windowUse_.emplace(plug_);
  editorThread_ = CurrentThreadId();
  ApplyHandedOver();
  InvalidateAllControls();
}

void IGraphics::OnWindowClosing() {
  InterruptInput();
  editorThread_ = kNoThread;
  // Goes last, since InterruptInput may still report the end of an edit through the plug-in.
  windowUse_.reset();
}

}  // namespace tormo
