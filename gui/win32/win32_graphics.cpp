#include "gui/win32/win32_graphics.h"

#include <cstring>

namespace tormo {
namespace {

Mutex windowClassMutex;
int windowClassUseCount = 0;

// A window that goes with its parent may still hold the class when its use ends, so there is a
// second try as the library is unloaded.
struct WindowClassOwner {
  ~WindowClassOwner() {
    if (module) UnregisterClassW(Win32Graphics::kWindowClassName, module);
  }
  HINSTANCE module = nullptr;
} windowClassOwner;

// Adds a reference to the module that this code is in.
HMODULE RetainOwnModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<LPCWSTR>(&RetainOwnModule), &module);
  return module;
}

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
  windowClassOwner.module = module;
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
  // The controls still belong to another thread, which has yet to close its window.
  if (window_) return nullptr;

  classUse_.emplace(module_);
  window_ = CreateWindowExW(0, kWindowClassName, L"Editor", WS_CHILD | WS_VISIBLE, place.left,
                            place.top, place.right - place.left, place.bottom - place.top,
                            parentWindow_, nullptr, module_, this);
  if (window_) {
    if (!libraryReference_) libraryReference_ = RetainOwnModule();
    OnWindowOpened();
  } else {
    classUse_.reset();
  }
  return window_;
}

void Win32Graphics::CloseEditorWindow() {
  if (!window_) return;
  // Waiting for the window's thread could last for ever: it may be waiting for the caller.
  if (!IsEditorThread() && PostMessageW(window_, WM_CLOSE, 0, 0)) return;
  DestroyEditorWindow();
  // Outside the window's messages only the host calls, and it has a reference too.
  if (const HMODULE library = TakeSpentReference()) FreeLibrary(library);
}

void Win32Graphics::DestroyEditorWindow() {
  PlugLock lock(Plug());
  if (std::exchange(isMenuOpen_, false)) EndMenu();
  CloseTextEntry();
  const HWND window = std::exchange(window_, nullptr);
  // Windows may have messages for it even after the library has gone.
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
  if (GetCapture() == window) ReleaseCapture();
  OnWindowClosing();
  DestroyWindow(window);
  classUse_.reset();
}

HMODULE Win32Graphics::TakeSpentReference() {
  return window_ || runningMessages_ > 0 ? nullptr : std::exchange(libraryReference_, nullptr);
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
