/*
 * Puts a plug-in's editor into a plain top-level window and turns what it shows into a PNG. The
 * constructor asks for the editor's size, builds a frame around it and has the plug-in open its
 * editor inside; Capture then copies the child window's pixels, and SaveScreenshot encodes them.
 * Nothing repaints unless the owning thread keeps calling PumpMessages.
 */
#include "tools/host/win32/editor_window.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

#include "raster/area_fill.h"

namespace tormo {
namespace {

constexpr DWORD kFrameStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr int kFrameOrigin = 40;

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_CLOSE) return DefWindowProcW(window, message, wParam, lParam);
  // Hiding instead of destroying keeps the editor's parent alive until the destructor has
  // dispatched effEditClose; IsOpen turns false all the same.
  ShowWindow(window, SW_HIDE);
  return 0;
}

HWND CreateFrame(const std::string& title, const ERect& editor) {
  WNDCLASSW frameClass{};
  frameClass.lpfnWndProc = FrameProc;
  frameClass.lpszClassName = L"TormoTestHost";
  // For a second window this fails, and the class registered first serves again.
  RegisterClassW(&frameClass);

  RECT outer{editor.left, editor.top, editor.right, editor.bottom};
  AdjustWindowRect(&outer, kFrameStyle, FALSE);
  return CreateWindowW(frameClass.lpszClassName, Widen(title.c_str()).c_str(),
                       kFrameStyle | WS_VISIBLE, kFrameOrigin, kFrameOrigin,
                       outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                       nullptr, nullptr);
}

}  // namespace

void PumpMessages() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

EditorWindow::EditorWindow(TestHost* host) : host_(host) {
  const ERect* rect = nullptr;
  if (host->Dispatch(effEditGetRect, 0, 0, &rect)) {
    frame_.reset(CreateFrame(host->AskText(effGetEffectName), *rect));
  }
  // A throw here skips the destructor, but frame_ still destroys its window.
  if (!frame_ || !host->Dispatch(effEditOpen, 0, 0, Frame())) {
    throw std::runtime_error("the editor could not be opened");
  }
}

EditorWindow::~EditorWindow() {
  // Runs before frame_ is destroyed, so the editor closes while its parent exists. A host that was
  // closed earlier has no effect left to tell.
  if (host_->Effect()) host_->Dispatch(effEditClose);
}

void EditorWindow::Capture(DibSurface* picture) const {
  int width = 0, height = 0;
  WindowSize(Editor(), &width, &height);
  picture->SetSize(width, height);
  const HDC screen = GetDC(Editor());
  BitBlt(picture->DeviceContext(), 0, 0, width, height, screen, 0, 0, SRCCOPY);
  ReleaseDC(Editor(), screen);
  // GDI may still hold the copy in its batch, and the pixels are about to be changed directly.
  GdiFlush();
  // The screen has no alpha.
  MaskArea(picture, 0, 0, width, height, kRgbBits, kAlphaBits);
}

void EditorWindow::SaveScreenshot(const std::string& pngPath) const {
  DibSurface picture;
  Capture(&picture);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = picture.Width();
  image.height = picture.Height();
  image.format = PNG_FORMAT_BGRA;

  const ScopedHandle<std::FILE*, std::fclose> file(_wfopen(Widen(pngPath.c_str()).c_str(), L"wb"));
  // The flush brings out write errors that would go unnoticed when the handle closes the file.
  if (!file ||
      !png_image_write_to_stdio(&image, file.get(), 0, picture.Pixels(),
                                picture.RowPixels() * sizeof(Argb32), nullptr) ||
      std::fflush(file.get()) != 0) {
    throw std::runtime_error(pngPath + " could not be written");
  }
}

}  // namespace tormo
