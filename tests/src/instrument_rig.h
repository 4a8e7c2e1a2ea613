/*
 * Bundles a test host, the plug-in it created and that plug-in's editor, with helpers that find
 * controls, click and answer menus. Input goes through the editor as mouse calls, and results are
 * read from its controls.
 */
#pragma once

#include "src/plugin_entry.h"
#include "src/tormo.h"
#include "tests/support/tormo_host.h"
#include "tools/host/headless_graphics.h"

namespace tormo {

/// The whole instrument, with a look inside and an editor that has no window.
struct InstrumentRig {
  static constexpr int kStatusLineIndex = 144;

  /// The first control of a parameter.
  IControl& ControlOf(int paramIndex) const {
    // The search has no end check, so the parameter must have a control.
    int index = 0;
    while (editor.ControlAt(index)->ParamIndex() != paramIndex) ++index;
    return *editor.ControlAt(index);
  }

  void Click(int paramIndex) {
    const Rect& rect = ControlOf(paramIndex).GetRect();
    editor.MouseDownAt(rect.left, rect.top, {.left = true});
    editor.MouseUpAt(rect.left, rect.top, {});
  }

  void ChooseFromMenuAt(int x, int y, ParamMenu entry) {
    // The answer stays in place for later menus until it is replaced.
    editor.answerMenu = [entry](const PopupMenuModel&) { return static_cast<int>(entry); };
    editor.MouseDownAt(x, y, {.right = true});
  }

  void ChooseFromMenuOf(int paramIndex, ParamMenu entry) {
    ChooseFromMenuAt(ControlOf(paramIndex).GetRect().left, ControlOf(paramIndex).GetRect().top,
                     entry);
  }

  std::string Status() const {
    return static_cast<ITextControl*>(editor.ControlAt(kStatusLineIndex))->GetText();
  }

  // Order matters: the two references are taken from the effect that the host creates. They do not
  // keep the plug-in alive once the host closes it.
  TormoHost host{VSTPluginMain};
  Tormo& plug = static_cast<Tormo&>(*static_cast<IVstEffect*>(host.Effect()->object));
  HeadlessGraphics& editor = static_cast<HeadlessGraphics&>(*plug.GetEditor());
};

}  // namespace tormo
