#pragma once

#include "framework/containers/text_buffer.h"

namespace tormo {

enum class FileAction { Open, Save };

/// What the plug-in base needs of its editor. `IGraphics` implements it.
class IEffectEditor {
 public:
  virtual ~IEffectEditor() = default;

  virtual int EditorWidth() const = 0;
  virtual int EditorHeight() const = 0;

  /// Called once, when the finished editor is attached to the plug-in.
  virtual void CreateDrawSurfaces() = 0;

  /// Returns the new window, or null. [editor thread]
  virtual void* OpenEditorWindow(void* parentWindow) = 0;
  virtual void CloseEditorWindow() = 0;

  /// Lets the user choose a file; `file` ends up empty when they do not. Both texts are UTF-8,
  /// and give the dialog its starting point. `extensions` are separated by blanks. [editor thread]
  virtual void AskForFile(TextBuffer* file, FileAction action, TextBuffer* folder,
                          const char* extensions) = 0;

  /// Shows a value on the controls of one parameter. [any thread, under PlugLock]
  virtual void PushParamToControls(int paramIndex, double value, bool isNormalized) = 0;
  /// Shows every parameter's value on its controls. [any thread, under PlugLock]
  virtual void RefreshControlsFromParams() = 0;
};

}  // namespace tormo
