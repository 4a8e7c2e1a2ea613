#include "gui/win32/win32_graphics.h"

#include <cstring>

namespace tormo {
namespace {

Mutex windowClassMutex;
int windowClassUseCount = 0;

void GrowWindow(HWND window, int dX, int dY) {
  int width = 0, height = 0;
  WindowSize(window, &width, &height);
  SetWindowPos(window, nullptr, 0, 0, width + dX, height + dY,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

struct MainWindowSearch {
  const char* className;
  HWND found = nullptr;
};

BOOL CALLBACK MatchHostMainWindow(HWND window, LPARAM searchAddress) {
  auto& search = *reinterpret_cast<MainWindowSearch*>(searchAddress);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId == GetCurrentProcessId() &&
      std::strcmp(WindowClassName(window).Get(), search.className) == 0) {
    search.found = window;
  }
  return !search.found;
}

}  // namespace

Win32Graphics::WindowClassUse::WindowClassUse(HINSTANCE module) : module_(module) {
  MutexLock lock(&windowClassMutex);
  if (windowClassUseCount++ > 0) return;
  WNDCLASSW windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = module;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kWindowClassName;
  RegisterClassW(&windowClass);
}

Win32Graphics::WindowClassUse::~WindowClassUse() {
  MutexLock lock(&windowClassMutex);
  if (--windowClassUseCount == 0) UnregisterClassW(kWindowClassName, module_);
}

Win32Graphics::~Win32Graphics() {
  ForgetGesture();
  Win32Graphics::CloseEditorWindow();
}

void* Win32Graphics::OpenEditorWindow(void* parentWindow) {
  parentWindow_ = static_cast<HWND>(parentWindow);
  RECT place{0, 0, EditorWidth(), EditorHeight()};
  if (window_) {
    GetWindowRect(window_, &place);
    MapWindowPoints(nullptr, GetParent(window_), reinterpret_cast<POINT*>(&place), 2);
  }
  CloseEditorWindow();

  classUse_.emplace(module_);
  window_ = CreateWindowExW(0, kWindowClassName, L"Editor", WS_CHILD | WS_VISIBLE, place.left,
                            place.top, place.right - place.left, place.bottom - place.top,
                            parentWindow_, nullptr, module_, this);
  if (window_) {
    OnWindowOpened();
  } else {
    classUse_.reset();
  }
  return window_;
}

HWND Win32Graphics::DetachWindow() {
  if (!window_) return nullptr;
  if (std::exchange(isMenuOpen_, false)) EndMenu();
  CloseTextEntry();
  KillTimer(window_, kFrameTimerId);
  // From here on no message finds this object, even if the window should outlive it.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  if (GetCapture() == window_) ReleaseCapture();
  const HWND window = std::exchange(window_, nullptr);
  OnWindowClosing();
  return window;
}

void Win32Graphics::CloseEditorWindow() {
  const HWND window = DetachWindow();
  if (window && !DestroyWindow(window)) {
    // Only its own thread can destroy it, and by the time that does this code may be unloaded.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  classUse_.reset();
}

bool Win32Graphics::PresentArea(const Rect& area) {
  PAINTSTRUCT paint;
  const HDC context = window_ ? BeginPaint(window_, &paint) : nullptr;
  if (!context) return true;
  if (DrawSurface()) {
    BitBlt(context, area.left, area.top, area.Width(), area.Height(),
           DrawSurface()->DeviceContext(), area.left, area.top, SRCCOPY);
  }
  EndPaint(window_, &paint);
  return true;
}

void Win32Graphics::ResizeEditor(int width, int height) {
  const int dX = width - EditorWidth(), dY = height - EditorHeight();
  // Both belong to controls that are about to go.
  if (std::exchange(isMenuOpen_, false)) EndMenu();
  CloseTextEntry();
  IGraphics::ResizeEditor(width, height);
  if (!window_) return;

  // A host wraps the editor in up to two windows that have to grow with it.
  HWND window = window_;
  for (int level = 0; window && level < 3; ++level) {
    GrowWindow(window, dX, dY);
    window = IsChildNotMdi(window) ? GetParent(window) : nullptr;
  }
  InvalidateRect(window_, nullptr, FALSE);
}

HWND Win32Graphics::FindHostMainWindow() {
  if (IsWindow(hostMainWindow_)) return hostMainWindow_;
  if (IsWindow(parentWindow_)) {
    hostMainWindow_ = GetAncestor(parentWindow_, GA_ROOTOWNER);
    hostWindowClass_ = WindowClassName(hostMainWindow_);
  } else {
    MainWindowSearch search{hostWindowClass_.Get()};
    if (*search.className) EnumWindows(MatchHostMainWindow, reinterpret_cast<LPARAM>(&search));
    hostMainWindow_ = search.found;
  }
  return hostMainWindow_;
}

RECT Win32Graphics::WindowRectLessFrame() const {
  constexpr int kFrameWidth = 6, kFrameHeight = 23;
  RECT rect{};
  if (!window_ || !GetWindowRect(window_, &rect)) return {};
  return {rect.left, rect.top, rect.right - kFrameWidth, rect.bottom - kFrameHeight};
}

}  // namespace tormo
