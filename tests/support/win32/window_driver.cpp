/*
 * Plays a user's mouse and keyboard against real windows and counts the handles and windows that
 * are alive. The mouse helpers rest on Mouse, which returns only when the window has handled the
 * message; SendMouseInput goes through the system's queue instead. Menus and dialogs block their
 * caller, so AnswerModal leaves its answer in `pending` and a timer, served by the modal loop
 * itself, delivers it. There is one `pending`, so calls of AnswerModal must not nest.
 */
#include "tests/support/win32/window_driver.h"

#include <utility>

#include "gui/win32/win32_graphics.h"

namespace tormo {
namespace {

struct PendingAnswer {
  const wchar_t* windowClass;
  const std::function<void(HWND)>* answer;
};

PendingAnswer pending;

void CALLBACK LookForModalWindow(HWND, UINT, UINT_PTR, DWORD) {
  const HWND window = FindWindowW(pending.windowClass, nullptr);
  // The answer is taken out before it is called, so a tick that arrives while it runs a message
  // loop of its own cannot call it again. With no such window yet, the answer stays for the next
  // tick.
  if (pending.answer && IsWindowVisible(window)) (*std::exchange(pending.answer, nullptr))(window);
}

std::string EntryText(HMENU menu, int position) {
  char text[64] = "";
  GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
  return text;
}

}  // namespace

void Mouse(HWND window, UINT message, int x, int y, WPARAM held) {
  SendMessageW(window, message, held, MAKELPARAM(x, y));
}

void Click(HWND window, int x, int y) { Drag(window, x, y, x, y); }

void DoubleClick(HWND window, int x, int y) {
  Click(window, x, y);
  Mouse(window, WM_LBUTTONDBLCLK, x, y, MK_LBUTTON);
  Mouse(window, WM_LBUTTONUP, x, y);
}

void Drag(HWND window, int fromX, int fromY, int toX, int toY) {
  Mouse(window, WM_LBUTTONDOWN, fromX, fromY, MK_LBUTTON);
  Mouse(window, WM_MOUSEMOVE, toX, toY, MK_LBUTTON);
  Mouse(window, WM_LBUTTONUP, toX, toY);
}

void TickFrame(HWND editor) { SendMessageW(editor, WM_TIMER, Win32Graphics::kFrameTimerId, 0); }

void SendMouseInput(DWORD flags, int dX, int dY) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dX;
  input.mi.dy = dY;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

bool AnswerModal(const wchar_t* windowClass, const std::function<void()>& open,
                 const std::function<void(HWND)>& answer) {
  pending = {windowClass, &answer};
  // Without a window the timer belongs to this thread, and its callback runs whenever a message
  // loop here dispatches WM_TIMER, including the loop inside `open`.
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, LookForModalWindow);
  open();
  KillTimer(nullptr, timer);
  // An answer still in place means that no window took it. Clearing it also drops a pointer to the
  // caller's function, which may not outlive this call.
  return !std::exchange(pending.answer, nullptr);
}

std::vector<std::string> ChooseFromMenu(const std::string& entry,
                                        const std::function<void()>& open) {
  std::vector<std::string> entries;
  AnswerModal(kMenuWindowClass, open, [&](HWND window) {
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    int presses = 0, pressesToEntry = 0;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
      const std::string text = (state & MF_CHECKED ? "*" : "") + EntryText(menu, i);
      entries.push_back(state & (MF_DISABLED | MF_GRAYED | MF_SEPARATOR) ? "(" + text + ")" : text);
      // The Down key passes over separators but stops at disabled entries, so only separators go
      // uncounted. In a menu of "A", a separator and "B", reaching "B" takes two presses.
      presses += !(state & MF_SEPARATOR);
      if (EntryText(menu, i) == entry) pressesToEntry = presses;
    }
    // Posted rather than sent, so that the menu's own loop takes the keys in order after this
    // callback has returned.
    for (int i = 0; i < pressesToEntry; ++i) PostMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(window, WM_KEYDOWN, pressesToEntry > 0 ? VK_RETURN : VK_ESCAPE, 0);
  });
  return entries;
}

int CountGdiObjects() {
  int count = 0;
  for (uintptr_t index = 1; index <= 0xFFFF; ++index) {
    // GetObjectType answers 0 for a value that is not a valid handle, so trying each 16-bit index
    // finds the live objects.
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
  }
  return count;
}

int CountWindows() {
  int count = 0;
  EnumChildWindows(
      GetDesktopWindow(),
      [](HWND window, LPARAM total) -> BOOL {
        *reinterpret_cast<int*>(total) +=
            GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        // Returning FALSE would end the enumeration at this window.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

}  // namespace tormo
