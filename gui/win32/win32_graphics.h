#pragma once

#include <windows.h>

#include <optional>

#include "gui/graphics.h"
#include "gui/win32/win32_support.h"

namespace tormo {

enum class TextEntryState { None, Focused, Redrawn, CancelRequested, CommitRequested };

/// The graphics context on Windows: a child of the host's window, repainted on a timer.
class Win32Graphics : public IGraphics {
 public:
  static constexpr wchar_t kWindowClassName[] = L"EffectEditorWndClass";
  static constexpr UINT_PTR kFrameTimerId = 2;

  using IGraphics::IGraphics;
  ~Win32Graphics() override;

  /// The module that holds the resources and owns the window class.
  void SetModuleInstance(HINSTANCE module) { module_ = module; }

  // The window: win32_graphics.cpp.

  void* OpenEditorWindow(void* parentWindow) override;
  /// Called from another thread, it leaves the closing to the window's own.
  void CloseEditorWindow() override;
  void* GetEditorWindow() const override { return window_; }
  bool PresentArea(const Rect& area) override;
  void ResizeEditor(int width, int height) override;
  HWND FindHostMainWindow();
  RECT WindowRectLessFrame() const;

  // Menus and text entry: win32_graphics_prompts.cpp.

  PopupMenuModel* RunPopupMenu(PopupMenuModel* menu, const Rect& area) override;
  void OpenTextEntry(IControl* control, const TextStyle& style, const Rect& area, const char* text,
                     IParameter* param) override;
  void CancelTextEntry() override;

  // Folders, dialogs and links: win32_graphics_services.cpp.

  void GetHostDirectory(TextBuffer* directory) override { ModuleDirectory(nullptr, directory); }
  void GetPluginDirectory(TextBuffer* directory) override { ModuleDirectory(module_, directory); }
  static void GetDesktopDirectory(TextBuffer* directory);
  void AskForFile(TextBuffer* file, FileAction action, TextBuffer* folder,
                  const char* extensions) override;
  bool AskForColor(ArgbColor* color, const char* title) override;
  bool OpenWebLink(const char* link, const char* title, const char* confirmText,
                   const char* failureText) override;

 protected:
  // Resources: win32_graphics_resources.cpp.

  std::string_view ReadTextResource(int resourceId, const char* fileName) override;
  std::unique_ptr<Surface> ReadBitmapResource(int resourceId, const char* fileName) override;
  std::unique_ptr<Surface> NewDrawSurface(int width, int height) override;
  std::unique_ptr<FontFace> NewFont(const TextStyle& style) override;

 private:
  /// Keeps the window class registered; the last use in the process unregisters it.
  class WindowClassUse {
   public:
    explicit WindowClassUse(HINSTANCE module);
    ~WindowClassUse();
    WindowClassUse(const WindowClassUse&) = delete;
    WindowClassUse& operator=(const WindowClassUse&) = delete;

   private:
    HINSTANCE module_;
  };

  struct MessageOutcome {
    LRESULT result;
    HMODULE spentReference;
  };

  struct TextEntry {
    HWND window = nullptr;
    IControl* control = nullptr;
    IParameter* param = nullptr;
    WNDPROC ownProcedure = nullptr;
    ScopedFont font;
    TextEntryState state = TextEntryState::None;
    bool hasHadRightPress = false;
  };

  /// Stops all that the window is in the middle of, and destroys it.
  void DestroyEditorWindow();
  /// The window's reference to the library, once neither it nor a message of it is left; else null.
  HMODULE TakeSpentReference();

  // Messages: win32_graphics_messages.cpp.
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  MessageOutcome RunMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleMouseMessage(UINT message, int x, int y, const MouseModifiers& modifiers);
  bool HandleKey(WPARAM virtualKey);
  void HandleWheel(WPARAM wParam, POINT point);
  void TickFrame();

  static LRESULT CALLBACK TextEntryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void CommitTextEntry();
  void CloseTextEntry();

  HINSTANCE module_ = nullptr;
  /// Changes under `PlugLock`.
  HWND window_ = nullptr;
  HWND parentWindow_ = nullptr;
  std::optional<WindowClassUse> classUse_;
  /// A host may let go of the library while the window is still there, or inside one of its
  /// messages, so the window has a reference of its own.
  HMODULE libraryReference_ = nullptr;
  int runningMessages_ = 0;
  bool isMenuOpen_ = false;
  TextEntry entry_;
  COLORREF customColors_[16] = {};
  HWND hostMainWindow_ = nullptr;
  TextBuffer hostWindowClass_;
};

}  // namespace tormo
