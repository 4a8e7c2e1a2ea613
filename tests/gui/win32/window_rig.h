/*
 * Puts the test plug-in's editor into a real window and gives tests short ways to reach its entry
 * field and to press the right button.
 */
#pragma once

#include <gtest/gtest.h>

#include "gui/win32/win32_graphics.h"
#include "tests/gui/gui_rig.h"
#include "tests/support/win32/window_driver.h"
#include "tools/host/win32/editor_window.h"

namespace tormo {

/// The test plug-in's editor, open in a real window.
struct WindowRig : EditorRig<Win32Graphics> {
  // The module instance has to be set before the window is made, as that opens the editor.
  WindowRig() {
    graphics->SetModuleInstance(GetModuleHandleW(nullptr));
    window.emplace(&host);
  }

  HWND Editor() const { return window->Editor(); }
  HWND Entry() const { return GetDlgItem(Editor(), 99); }
  void RightPress(int x, int y) const { Mouse(Editor(), WM_RBUTTONDOWN, x, y, MK_RBUTTON); }

  std::optional<EditorWindow> window;
};

}  // namespace tormo
