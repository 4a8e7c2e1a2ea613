#pragma once

#include <string>

#include "gui/win32/win32_support.h"
#include "raster/win32/dib_surface.h"
#include "tools/host/test_host.h"

namespace tormo {

/// Dispatches every message that is waiting for this thread.
void PumpMessages();

/// The host's window around a plug-in's editor, open for as long as this object lives.
class EditorWindow {
 public:
  /// Throws when the plug-in opens no editor.
  explicit EditorWindow(TestHost* host);
  ~EditorWindow();

  HWND Frame() const { return frame_.get(); }
  /// The plug-in's own window; null once it is gone.
  HWND Editor() const { return GetWindow(Frame(), GW_CHILD); }
  /// False once the user has closed the window.
  bool IsOpen() const { return IsWindowVisible(Frame()); }

  /// Copies what the editor shows on the screen.
  void Capture(DibSurface* picture) const;
  /// Throws when the file cannot be written.
  void SaveScreenshot(const std::string& pngPath) const;

 private:
  TestHost* host_;
  ScopedHandle<HWND, DestroyWindow> frame_;
};

}  // namespace tormo
