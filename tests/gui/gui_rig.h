#pragma once

#include <string>

#include "gui/bitmap_controls.h"
#include "gui/knob_controls.h"
#include "raster/area_fill.h"
#include "tests/framework/test_plugin.h"
#include "tests/support/edit_log.h"
#include "tools/host/headless_graphics.h"

namespace tormo {

inline constexpr MouseModifiers kLeft = {.left = true};
inline constexpr MouseModifiers kRight = {.right = true};

/// A strip whose frames are each of one colour: the blue channel is the frame's number.
inline BitmapInfo NumberedFrames(int width, int frameHeight, int frameCount) {
  auto surface = std::make_unique<HeapSurface>(width, frameHeight * frameCount);
  for (int i = 0; i < frameCount; ++i) {
    FillArea(surface.get(), 0, i * frameHeight, width, frameHeight, kAlphaBits | (i + 1), 1.0F,
             kCompositeCopy);
  }
  return IGraphics::KeepBitmapInStore(std::move(surface), frameCount);
}

/// Writes what reaches it into a log, under its name.
class Probe : public IControl {
 public:
  Probe(IEffectBase* plug, const Rect& rect, std::string name, std::string* log)
      : IControl(plug, rect), name_(std::move(name)), log_(log) {}

  using IControl::doubleClickActsAsPress_;
  using IControl::hoversWhenDisabled_;

  void MousePressed(int, int, const MouseModifiers&) override { Note("press"); }
  void MouseReleased(int, int, const MouseModifiers&) override { Note("release"); }
  void MouseDoubleClicked(int, int, const MouseModifiers&) override { Note("double"); }
  void MouseHovered(int, int, const MouseModifiers&) override { Note("hover"); }
  void MouseExited() override { Note("exit"); }
  void TakeEnteredText(const char* text) override { Note(text); }
  void MouseDragged(int, int, int dX, int dY, const MouseModifiers&) override {
    Note("drag" + std::to_string(dX) + "," + std::to_string(dY));
  }
  void MouseWheelTurned(int, int, const MouseModifiers&, int notches) override {
    Note("wheel" + std::to_string(notches));
  }
  bool KeyPressed(int, int, EditorKeyCode key) override {
    return Note("key" + std::to_string(static_cast<int>(key)));
  }
  bool Paint(IGraphics*) override { return !logsPaints || Note("paint"); }

  bool logsPaints = false;

 private:
  bool Note(const std::string& event) {
    *log_ += (log_->empty() ? "" : " ") + name_ + ":" + event;
    return true;
  }

  std::string name_;
  std::string* log_;
};

/// The test plug-in with a black editor of 200 by 100 pixels. Parameter 4 is hidden from the host.
template <class Graphics>
struct EditorRig : HostedPlugin {
  static constexpr int kHiddenParam = 4;

  EditorRig() : HostedPlugin({.hostParamCount = 4, .paramCount = 5}) {
    auto editor = std::make_unique<Graphics>(&plug, 200, 100, 0);
    graphics = editor.get();
    graphics->AddColorPanel({255, 0, 0, 0});
    plug.AttachEditor(std::move(editor));
  }

  template <class Control, class... Arguments>
  Control& Add(Arguments&&... arguments) {
    auto control = std::make_unique<Control>(&plug, std::forward<Arguments>(arguments)...);
    return *static_cast<Control*>(graphics->ControlAt(graphics->AddControl(std::move(control))));
  }

  Probe& AddProbe(const char* name, const Rect& rect) { return Add<Probe>(rect, name, &log); }

  /// At the top left, 50 pixels square; 100 pixels of dragging cover its range.
  IKnobMultiControl& AddKnob(int paramIndex) {
    return Add<IKnobMultiControl>(0, 0, paramIndex, NumberedFrames(50, 50, 5), Direction::Vertical,
                                  2.0);
  }

  std::string TakeLog() { return std::exchange(log, {}); }

  Graphics* graphics;
  std::string log;
};

/// The same without a window, but open.
struct HeadlessRig : EditorRig<HeadlessGraphics> {
  HeadlessRig() { host.Dispatch(effEditOpen); }

  void Click(int x, int y, const MouseModifiers& modifiers = kLeft) {
    graphics->MouseDownAt(x, y, modifiers);
    graphics->MouseUpAt(x, y, {});
  }

  /// The blue channel at a point after the next frame: the number of the frame that is shown.
  int FrameAt(int x, int y) {
    graphics->TickFrame();
    return graphics->ReadPixelColor(x, y).b;
  }
};

}  // namespace tormo
