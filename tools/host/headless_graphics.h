#pragma once

#include <functional>
#include <string>

#include "gui/graphics.h"

namespace tormo {

/// A graphics context whose window is only pretended, so that editors run where the sanitizers and
/// the benchmarks do. It reads resources from the source tree, and letters with plain blocks.
class HeadlessGraphics : public IGraphics {
 public:
  struct TextEntry {
    IControl* control;
    IParameter* param;
    Rect area;
    std::string text;
  };

  /// The source tree's `resources`, unless a test says otherwise.
  static std::string resourceFolder;

  using IGraphics::IGraphics;

  /// What the window's timer would do. Answers whether anything was repainted.
  bool TickFrame();

  void* OpenEditorWindow(void* parentWindow) override;
  /// Called from another thread, it leaves the closing to the next frame.
  void CloseEditorWindow() override;
  void* GetEditorWindow() const override { return window_; }
  bool PresentArea(const Rect& area) override;
  PopupMenuModel* RunPopupMenu(PopupMenuModel* menu, const Rect& area) override;
  void OpenTextEntry(IControl* control, const TextStyle& style, const Rect& area, const char* text,
                     IParameter* param) override;
  void CancelTextEntry() override { textEntry.reset(); }
  void GetHostDirectory(TextBuffer* directory) override { directory->Set(""); }
  void GetPluginDirectory(TextBuffer* directory) override { directory->Set(""); }
  void AskForFile(TextBuffer* file, FileAction, TextBuffer*, const char*) override;
  bool AskForColor(ArgbColor*, const char*) override { return false; }
  bool OpenWebLink(const char* link, const char*, const char*, const char*) override;

  /// The user's side of the prompts. A menu's answer is an item's index, or -1 to dismiss it.
  std::function<int(const PopupMenuModel&)> answerMenu;
  std::function<std::string()> answerFileDialog;
  std::function<bool(const std::string&)> openLink;
  std::optional<TextEntry> textEntry;
  Rect lastPresented;

 protected:
  std::string_view ReadTextResource(int resourceId, const char* fileName) override;
  std::unique_ptr<Surface> ReadBitmapResource(int resourceId, const char* fileName) override;
  std::unique_ptr<Surface> NewDrawSurface(int width, int height) override;
  std::unique_ptr<FontFace> NewFont(const TextStyle& style) override;

 private:
  void* window_ = nullptr;
  std::atomic<bool> isClosePosted_ = false;
  std::string textResource_;
};

}  // namespace tormo
