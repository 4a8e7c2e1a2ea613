/*
 * Runs the editor without a window system: surfaces live on the heap, resources come from a
 * folder, and menus, file dialogs and links are answered by callbacks that a test may set. Opening
 * uses the object itself as the window handle. No timer runs here; a frame happens when TickFrame
 * is called, which first carries out a close asked for by another thread, then applies what was
 * handed over and repaints the dirty area.
 */
#include "tools/host/headless_graphics.h"

#include "framework/presets/whole_file.h"
#include "raster/area_fill.h"
#include "raster/image/png_reader.h"
#include "raster/text/glyph_font_face.h"

namespace tormo {
namespace {

// Every character is a block half as wide as it is high, set and stamped like a real glyph.
class BlockFont final : public GlyphFontFace {
 public:
  explicit BlockFont(int size) : glyph_(size, size) { AttachFont(nullptr, 0); }

  void AttachFont(FontHandle, FontFlags flags) override { StartFont(flags, glyph_.Height()); }
  FontHandle GetFontHandle() const override { return nullptr; }

 private:
  GlyphDrawing DrawGlyph(uint16_t) override {
    // A font of size 12 gives glyphs 6 wide and 12 high. The one surface is drawn anew for each
    // glyph, so a returned drawing holds only until the next call.
    const int width = glyph_.Width() / 2;
    ClearSurface(&glyph_, 0);
    FillArea(&glyph_, 0, 1, width - 1, glyph_.Height() - 2, 0xFFFFFFFF, 1.0F, kCompositeCopy);
    return {&glyph_, width, glyph_.Height(), width};
  }

  HeapSurface glyph_;
};

std::string ResourcePath(const char* fileName) {
  return HeadlessGraphics::resourceFolder + "/" + fileName;
}

}  // namespace

std::string HeadlessGraphics::resourceFolder = TORMO_RESOURCES;

bool HeadlessGraphics::TickFrame() {
  const PlugUse use(Plug());
  if (isClosePosted_) CloseEditorWindow();
  ApplyHandedOver();
  Rect area;
  // With nothing dirty the frame ends here and answers false.
  return CollectDirtyArea(&area) && RepaintArea(area);
}

void* HeadlessGraphics::OpenEditorWindow(void*) {
  // A close request left from before would otherwise shut the new window at its first tick.
  isClosePosted_ = false;
  OnWindowOpened();
  return window_ = this;
}

void HeadlessGraphics::CloseEditorWindow() {
  PlugLock lock(Plug());
  // Off the editor's thread an open window is only marked, and TickFrame calls here again to close
  // it. The exchange empties `window_` first, so OnWindowClosing runs once per opening however
  // often a close is asked for.
  isClosePosted_ = window_ && !IsEditorThread();
  if (!isClosePosted_ && std::exchange(window_, nullptr)) OnWindowClosing();
}

bool HeadlessGraphics::PresentArea(const Rect& area) {
  lastPresented = area;
  return true;
}

PopupMenuModel* HeadlessGraphics::RunPopupMenu(PopupMenuModel* menu, const Rect&) {
  // With no callback the index is -1, and the caller gets null for no choice.
  menu->SetChosenIndex(answerMenu ? answerMenu(*menu) : -1);
  return menu->ChosenIndex() >= 0 ? menu : nullptr;
}

void HeadlessGraphics::OpenTextEntry(IControl* control, const TextStyle&, const Rect& area,
                                     const char* text, IParameter* param) {
  // Nothing is typed here; the request is only recorded, and a later one replaces it.
  textEntry = {control, param, area, text};
}

void HeadlessGraphics::AskForFile(TextBuffer* file, FileAction, TextBuffer*, const char*) {
  // Calls a copy, so the callback may replace or clear `answerFileDialog` while it runs.
  const auto answer = answerFileDialog;
  file->Set(answer ? answer().c_str() : "");
}

bool HeadlessGraphics::OpenWebLink(const char* link, const char*, const char*, const char*) {
  return openLink && openLink(link);
}

std::string_view HeadlessGraphics::ReadTextResource(int, const char* fileName) {
  IStateChunk file;
  if (!ReadWholeFile(ResourcePath(fileName), &file)) return {};
  // The view points into `textResource_`, so it holds only until the next text resource is read.
  return textResource_.assign(file.GetBytes(), file.GetBytes() + file.GetSize());
}

std::unique_ptr<Surface> HeadlessGraphics::ReadBitmapResource(int, const char* fileName) {
  return std::unique_ptr<Surface>(ReadPngFile(ResourcePath(fileName).c_str()));
}

std::unique_ptr<Surface> HeadlessGraphics::NewDrawSurface(int width, int height) {
  auto surface = std::make_unique<HeapSurface>(width, height);
  ClearSurface(surface.get(), 0);
  return surface;
}

std::unique_ptr<FontFace> HeadlessGraphics::NewFont(const TextStyle& style) {
  return std::make_unique<BlockFont>(style.size);
}

}  // namespace tormo
