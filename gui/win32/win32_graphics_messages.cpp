/*
 * Window messages enter through WindowProc, which finds the Win32Graphics stored in the window and
 * passes them to RunMessage. That counts the messages in progress, turns exceptions into unhandled
 * messages and gives DefWindowProcW whatever HandleMessage declines. The frame timer drives the
 * rest: TickFrame applies handed-over changes, carries out the commit or cancel that the text
 * entry has requested, and repaints what is dirty. The shared state is entry_.state, which holds
 * back timer, paint and mouse work while it is Focused, and window_, which becomes null as soon as
 * closing begins.
 */
#include <windows.h>
#include <windowsx.h>

#include "gui/win32/win32_graphics.h"

namespace tormo {
namespace {

// Gives the code as an offset from the start of the matching range, so '7' becomes Digit0 + 7 and
// 'C' becomes LetterA + 2. The digit and letter codes of EditorKeyCode must therefore stay
// consecutive. A key outside the ranges gives nullopt, and HandleKey then leaves it to Windows.
std::optional<EditorKeyCode> KeyCodeOf(WPARAM virtualKey) {
  constexpr struct {
    WPARAM first, last;
    EditorKeyCode code;
  } kRanges[] = {
      {VK_SPACE, VK_SPACE, EditorKeyCode::Space}, {VK_UP, VK_UP, EditorKeyCode::Up},
      {VK_DOWN, VK_DOWN, EditorKeyCode::Down},    {VK_LEFT, VK_LEFT, EditorKeyCode::Left},
      {VK_RIGHT, VK_RIGHT, EditorKeyCode::Right}, {'0', '9', EditorKeyCode::Digit0},
      {'A', 'Z', EditorKeyCode::LetterA},         {'a', 'z', EditorKeyCode::LetterA},
  };
  for (const auto& range : kRanges) {
    if (virtualKey < range.first || virtualKey > range.last) continue;
    return EditorKeyCode(static_cast<int>(range.code) + (virtualKey - range.first));
  }
  return std::nullopt;
}

bool IsButtonPress(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

RECT ToWin32(const Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

LRESULT CALLBACK Win32Graphics::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  // This comes before the lookup because the pointer is not stored yet: OpenEditorWindow passes
  // `this` as the creation parameter.
  if (message == WM_CREATE) {
    auto* const graphics =
        static_cast<Win32Graphics*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(graphics));
    // The interval is in whole milliseconds: 60 frames a second give 1000 / 60 = 16.
    SetTimer(window, kFrameTimerId, 1000 / graphics->FrameRate(), nullptr);
    SetFocus(window);
    return 0;
  }

  auto* const graphics = reinterpret_cast<Win32Graphics*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // window_ is still null while CreateWindowExW runs, and null again once DestroyEditorWindow has
  // begun, so messages at those times get only the default treatment.
  if (!graphics || graphics->window_ != window) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  const MessageOutcome outcome = graphics->RunMessage(message, wParam, lParam);
  if (!outcome.spentReference) return outcome.result;
  // This may unload the code it is called from, so it has to be a tail call, which returns straight
  // to Windows. The optimiser makes it one, given the same result type; `library_tests` checks.
  using Release = LRESULT(WINAPI*)(HMODULE);
  return reinterpret_cast<Release>(reinterpret_cast<void*>(FreeLibrary))(outcome.spentReference);
}

// The plug-in, and this object with it, may be deleted on the way out.
Win32Graphics::MessageOutcome Win32Graphics::RunMessage(UINT message, WPARAM wParam,
                                                        LPARAM lParam) {
  // Declared first, so it is destroyed last, after the return value has been built. Nothing may
  // read a member once it has gone.
  const PlugUse use(Plug());
  // Handling the message may clear window_, yet DefWindowProcW still needs the handle.
  const HWND window = window_;
  ++runningMessages_;
  bool isHandled = false;
  try {
    isHandled = HandleMessage(message, wParam, lParam);
  } catch (...) {
    // Windows cannot pass an exception on, and the host must not get it. The message is lost.
  }
  const LRESULT result = isHandled ? 0 : DefWindowProcW(window, message, wParam, lParam);
  // The count must drop before TakeSpentReference looks at it. Messages nest: if the editor closes
  // inside an inner one, the count is still 1 there, and only the outer message hands the
  // reference over.
  --runningMessages_;
  return {result, TakeSpentReference()};
}

bool Win32Graphics::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // These cases stand before the text entry check, so closing, loss of capture and the wheel work
  // while the user types.
  switch (message) {
    case WM_CLOSE:
    case WM_DESTROY:  // The host destroys its own window without having closed the editor.
      DestroyEditorWindow();
      return true;
    case WM_CAPTURECHANGED:
      // Windows names the window that gains the capture. If that is this window, the drag goes on.
      if (reinterpret_cast<HWND>(lParam) != window_) DropMouseCapture();
      return true;
    case WM_MOUSEWHEEL:
      // The wheel message carries screen coordinates, unlike the other mouse messages, so it must
      // not reach the general mouse case below.
      HandleWheel(wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return true;
  }

  // While the user types, the editor stands still.
  if (entry_.state == TextEntryState::Focused) {
    // This only records the request. It also ends the Focused state, so the next timer message
    // gets through to TickFrame, which closes the entry. The press itself never reaches a control.
    if (IsButtonPress(message)) CancelTextEntry();
    return IsButtonPress(message) || message == WM_RBUTTONUP;
  }

  switch (message) {
    case WM_TIMER:
      if (wParam == kFrameTimerId) TickFrame();
      return true;
    case WM_PAINT: {
      RECT area;
      // With nothing to update, DefWindowProcW takes the message.
      if (!GetUpdateRect(window_, &area, FALSE)) return false;
      return RepaintArea(Rect(area.left, area.top, area.right, area.bottom));
    }
    case WM_KEYDOWN:
      return HandleKey(wParam);
    case WM_MOUSELEAVE:
      MouseLeftWindow();
      return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return true;
    default:
      return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST &&
             HandleMouseMessage(message, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
                                MouseModifiersFromWParam(wParam));
  }
}

bool Win32Graphics::HandleMouseMessage(UINT message, int x, int y,
                                       const MouseModifiers& modifiers) {
  // Copied because a control's reaction may close the editor and clear window_.
  const HWND window = window_;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      CloseTextEntry();
      SetFocus(window);
      // The capture is taken before the control hears of the press, because a control that opens a
      // menu or a text entry releases it again. Taken afterwards, it would stay with the editor.
      SetCapture(window);
      MouseDownAt(x, y, modifiers);
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // In this order, because a control that has lost the capture gets no release.
      MouseUpAt(x, y, modifiers);
      if (GetCapture() == window) ReleaseCapture();
      return true;
    case WM_LBUTTONDBLCLK:
      // The window class has CS_DBLCLKS, so the second press arrives here instead of as
      // WM_LBUTTONDOWN and has to take the capture itself.
      if (MouseDoubleClickAt(x, y, modifiers)) SetCapture(window);
      return true;
    case WM_MOUSEMOVE:
      if (modifiers.left || modifiers.right) {
        // A move with the left or right button down counts as a drag only while this window holds
        // the capture, so a press begun elsewhere moves no control.
        if (GetCapture() == window && !entry_.window) MouseDragTo(x, y, modifiers);
      } else if (MouseMoveOver(x, y, modifiers)) {
        // Windows sends WM_MOUSELEAVE once for each request, so tracking has to be asked for
        // again.
        TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, window, HOVER_DEFAULT};
        TrackMouseEvent(&tracking);
      }
      return true;
    default:
      return false;
  }
}

void Win32Graphics::HandleWheel(WPARAM wParam, POINT point) {
  if (entry_.window) return CancelTextEntry();
  ScreenToClient(window_, &point);
  // Whole notches, signed: a delta of -240 gives -2.
  MouseWheelAt(point.x, point.y, MouseModifiersFromWParam(GET_KEYSTATE_WPARAM(wParam)),
               GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
}

bool Win32Graphics::HandleKey(WPARAM virtualKey) {
  const std::optional<EditorKeyCode> key = KeyCodeOf(virtualKey);
  if (!key) return false;
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(window_, &cursor);
  return KeyDownAt(cursor.x, cursor.y, *key);
}

void Win32Graphics::TickFrame() {
  // Taken before the calls that can run control code. If it has expired after them, the frame ends
  // without drawing.
  const std::weak_ptr<void> interruption = WatchInterruption();
  ApplyHandedOver();
  // Resetting the state while reading it makes sure that a request is carried out once.
  switch (std::exchange(entry_.state, TextEntryState::None)) {
    case TextEntryState::CommitRequested:
      CommitTextEntry();
      break;
    case TextEntryState::CancelRequested:
      CloseTextEntry();
      break;
    default:
      break;
  }

  Rect dirty;
  if (interruption.expired() || !CollectDirtyArea(&dirty)) return;
  const RECT area = ToWin32(dirty);
  InvalidateRect(window_, &area, FALSE);
  if (entry_.window) {
    // Takes the area under the edit field out of the update, so that the editor does not paint
    // over it.
    const RECT covered = ToWin32(entry_.control->GetRect());
    ValidateRect(window_, &covered);
    // UpdateWindow sends WM_PAINT at once. In the Focused state HandleMessage would decline it,
    // and DefWindowProcW would mark the area as done with nothing drawn.
    entry_.state = TextEntryState::Redrawn;
  }
  UpdateWindow(window_);
}

}  // namespace tormo
