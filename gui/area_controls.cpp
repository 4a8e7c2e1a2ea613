/*
 * Implements areas that answer a click by pushing a value or opening a link, and a panel filled
 * with one colour. The switch and the file picker move their value between 0 and 1, so that a
 * click can reach the plug-in as a parameter change. The file picker also keeps a dialog state,
 * which MousePressed advances and which NeedsRedraw and Paint read to show and remove its bitmap.
 */
#include "gui/area_controls.h"

#include "framework/containers/fixed_text.h"
#include "gui/graphics.h"

namespace tormo {

IInvisibleSwitchControl::IInvisibleSwitchControl(IEffectBase* plug, const Rect& rect,
                                                 int paramIndex)
    : IControl(plug, rect, paramIndex, {BlendKind::OpaqueCopy}) {
  promptsAllowed_ = false;
}

void IInvisibleSwitchControl::MousePressed(int, int, const MouseModifiers&) {
  // Everything from 0.5 up counts as on, so a value of 0.7 goes to 0. The button is not looked at,
  // so a right click switches too.
  PushValue(Value() >= 0.5 ? 0.0 : 1.0);
}

IWebLinkControl::IWebLinkControl(IEffectBase* plug, const Rect& rect, const char* link,
                                 const char* backupLink, const char* messageTitle)
    : IControl(plug, rect) {
  CopyText(link_, link);
  CopyText(backupLink_, backupLink);
  CopyText(messageTitle_, messageTitle);
}

void IWebLinkControl::MousePressed(int, int, const MouseModifiers&) {
  if (!Open(link_)) Open(backupLink_);
}

bool IWebLinkControl::Open(const char* link) const {
  // An empty link, or a control without an editor, counts as a failure, which makes MousePressed
  // try the backup.
  return *link && Editor() && Editor()->OpenWebLink(link, messageTitle_, nullptr, nullptr);
}

bool IColorPanelControl::Paint(IGraphics* graphics) {
  return graphics->FillRectArea(color_, rect_, &blend_);
}

IFilePickControl::IFilePickControl(IEffectBase* plug, const Rect& rect, int paramIndex,
                                   const BitmapInfo& bitmap, FileAction action,
                                   const char* fileName, const char* folder, const char* extensions)
    : IControl(plug, rect, paramIndex),
      bitmap_(bitmap),
      action_(action),
      fileName_(fileName),
      folder_(folder),
      extensions_(extensions) {}

void IFilePickControl::MousePressed(int, int, const MouseModifiers&) {
  if (!Editor()) return;
  dialog_ = Dialog::Open;
  Invalidate(false);
  // The host runs on during the dialog, and may delete this control.
  const std::weak_ptr<void> interruption = interruption_ = Editor()->WatchInterruption();
  // The dialog writes into locals, since the members may no longer exist when it returns.
  TextBuffer fileName = fileName_, folder = folder_;
  Editor()->AskForFile(&fileName, action_, &folder, extensions_.Get());
  // Tests the local weak pointer, because reading interruption_ would already touch the control.
  // No member may be used before this check.
  if (interruption.expired()) return;
  fileName_ = fileName;
  folder_ = folder;
  dialog_ = Dialog::JustClosed;
  PushValue(Value() + 1.0 > 1.0 ? 0.0 : 1.0);
}

bool IFilePickControl::NeedsRedraw() {
  if (IControl::NeedsRedraw()) return true;
  // Reached only once the base class has nothing left to redraw, so JustClosed lasts until then
  // and grants one further repaint.
  if (dialog_ != Dialog::JustClosed) return false;
  dialog_ = Dialog::None;
  return true;
}

bool IFilePickControl::Paint(IGraphics* graphics) {
  const bool isAsking = dialog_ == Dialog::Open && !interruption_.expired();
  return !isAsking || graphics->PaintBitmapFrame(bitmap_, rect_, 1, &blend_);
}

}  // namespace tormo
