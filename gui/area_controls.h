#pragma once

#include "gui/control.h"

// Controls that are no more than an area: one to click on, or one of a plain colour.

namespace tormo {

class IInvisibleSwitchControl : public IControl {
 public:
  IInvisibleSwitchControl(IEffectBase* plug, const Rect& rect, int paramIndex = kNoParam);

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  bool Paint(IGraphics*) override { return true; }
};

/// Opens a link when clicked, or the backup link when that fails.
class IWebLinkControl : public IControl {
 public:
  IWebLinkControl(IEffectBase* plug, const Rect& rect, const char* link,
                  const char* backupLink = nullptr, const char* messageTitle = nullptr);

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  bool Paint(IGraphics*) override { return true; }

 private:
  bool Open(const char* link) const;

  char link_[257];
  char backupLink_[257];
  char messageTitle_[1025];
};

class IColorPanelControl : public IControl {
 public:
  IColorPanelControl(IEffectBase* plug, const Rect& rect, const ArgbColor& color)
      : IControl(plug, rect), color_(color) {}

  bool Paint(IGraphics* graphics) override;

 private:
  ArgbColor color_;
};

/// Asks for a file when clicked, and shows its bitmap while the dialog is open. Its value changes
/// with every dialog, which is how the plug-in hears of it.
class IFilePickControl : public IControl {
 public:
  IFilePickControl(IEffectBase* plug, const Rect& rect, int paramIndex, const BitmapInfo& bitmap,
                   FileAction action, const char* fileName, const char* folder,
                   const char* extensions);

  /// Empty after a cancelled dialog.
  const char* GetFileName() const { return fileName_.Get(); }
  void SetFileName(const char* fileName) { fileName_.Set(fileName); }

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  bool NeedsRedraw() override;
  bool Paint(IGraphics* graphics) override;

 private:
  enum class Dialog { None, Open, JustClosed };

  BitmapInfo bitmap_;
  FileAction action_;
  TextBuffer fileName_;
  TextBuffer folder_;
  TextBuffer extensions_;
  Dialog dialog_ = Dialog::None;
  std::weak_ptr<void> interruption_;
};

}  // namespace tormo
