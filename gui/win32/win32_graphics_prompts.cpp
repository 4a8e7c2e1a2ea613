#include <windows.h>
#include <windowsx.h>

#include <atomic>
#include <cstdlib>

#include "gui/win32/win32_graphics.h"

namespace tormo {
namespace {

constexpr INT_PTR kTextEntryId = 99;

UINT MenuFlagsOf(const PopupMenuItem& item) {
  if (item.IsSeparator()) return MF_SEPARATOR;
  return (item.IsEnabled() ? 0 : MF_GRAYED) | (item.IsTitle() ? MF_DISABLED : 0) |
         (item.IsChecked() ? MF_CHECKED : 0);
}

// An item's command is its position, counted from 1.
ScopedMenu BuildMenu(const PopupMenuModel& model) {
  ScopedMenu menu(model.ItemCount() > 0 ? CreatePopupMenu() : nullptr);
  for (int i = 0; menu && i < model.ItemCount(); ++i) {
    const PopupMenuItem& item = *model.ItemAt(i);
    if (item.Submenu()) continue;
    AppendMenuW(menu.get(), MenuFlagsOf(item), i + 1, Widen(model.LabelAt(i).Get()).c_str());
  }
  return menu;
}

struct ButtonPress {
  DWORD time;
  POINT place;
};

// There is one mouse, so these serve the menus of all editors. The opening press is the left one
// that opened the open menu, or null when another input did.
std::atomic<const ButtonPress*> openingPress = nullptr;
std::atomic<bool> hasMenuHadPress = false;

// Whether the press makes a double click with the opening one, by the system's time and distance.
bool EndsOpeningDoubleClick(const MSG& press) {
  const ButtonPress* const opening = openingPress;
  return opening && press.time - opening->time <= GetDoubleClickTime() &&
         std::abs(press.pt.x - opening->place.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(press.pt.y - opening->place.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// A menu too tall to fit below its field lies under the pointer, where the release of the click
// that opened it, or the rest of a double click, would choose an entry.
LRESULT CALLBACK SkipOpeningClick(int code, WPARAM wParam, LPARAM lParam) {
  const auto* const message = code == MSGF_MENU ? reinterpret_cast<const MSG*>(lParam) : nullptr;
  const UINT kind = message ? message->message : WM_NULL;
  if (kind == WM_LBUTTONDOWN || kind == WM_LBUTTONDBLCLK) {
    if (EndsOpeningDoubleClick(*message)) return TRUE;
    hasMenuHadPress = true;
  }
  if (kind == WM_LBUTTONUP && !hasMenuHadPress) return TRUE;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

DWORD EditStyleOf(TextAlignment alignment) {
  if (alignment == TextAlignment::Left) return ES_LEFT;
  return alignment == TextAlignment::Right ? ES_RIGHT : ES_CENTER;
}

bool MayBeTyped(const IParameter* param, WPARAM character) {
  // Return commits the entry; it must not also replace the selection with a line break.
  if (character == '\r') return false;
  if (!param || param->Kind() == ParamKind::None || character == '\b') return true;
  if (character == '.') return param->Kind() == ParamKind::Double;
  return (character >= '0' && character <= '9') || character == '+' || character == '-';
}

}  // namespace

PopupMenuModel* Win32Graphics::RunPopupMenu(PopupMenuModel* menu, const Rect& area) {
  DropMouseCapture();
  const ScopedMenu native = BuildMenu(*menu);
  if (!window_ || !native) return nullptr;
  if (GetCapture() == window_) ReleaseCapture();
  POINT corner{area.left, area.bottom};
  ClientToScreen(window_, &corner);

  // The message being handled is the press that opened the menu. Only a press of the left button
  // begins a double click that the menu would take for a choice.
  const DWORD place = GetMessagePos();
  const ButtonPress opening{static_cast<DWORD>(GetMessageTime()),
                            {GET_X_LPARAM(place), GET_Y_LPARAM(place)}};
  openingPress = GetKeyState(VK_LBUTTON) < 0 ? &opening : nullptr;
  hasMenuHadPress = false;
  const ScopedHandle<HHOOK, UnhookWindowsHookEx> filter(
      SetWindowsHookExW(WH_MSGFILTER, SkipOpeningClick, nullptr, GetCurrentThreadId()));
  isMenuOpen_ = true;
  const int command = TrackPopupMenu(native.get(), TPM_NONOTIFY | TPM_RETURNCMD, corner.x, corner.y,
                                     0, window_, nullptr);
  isMenuOpen_ = false;
  openingPress = nullptr;

  if (command < 1) return nullptr;
  menu->SetChosenIndex(command - 1);
  return menu;
}

void Win32Graphics::OpenTextEntry(IControl* control, const TextStyle& style, const Rect& area,
                                  const char* text, IParameter* param) {
  if (!control || !window_ || entry_.window) return;
  const HWND edit =
      CreateWindowExW(0, L"EDIT", Widen(text).c_str(),
                      WS_CHILD | WS_VISIBLE | ES_MULTILINE | EditStyleOf(style.alignment),
                      area.left, area.top, area.Width() + 1, area.Height() + 1, window_,
                      reinterpret_cast<HMENU>(kTextEntryId), module_, nullptr);
  if (!edit) return;
  // The editor ignores the mouse while the user types, so a press must not wait for its release.
  DropMouseCapture();
  if (GetCapture() == window_) ReleaseCapture();

  entry_.window = edit;
  entry_.control = control;
  entry_.param = param;
  entry_.font.reset(CreateFontA(style.size, 0, 0, 0, style.style == FontStyle::Bold ? FW_BOLD : 0,
                                style.style == FontStyle::Italic, 0, 0, 0, 0, 0, 0, 0, style.face));
  SetWindowLongPtrW(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  entry_.ownProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TextEntryProc)));

  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(entry_.font.get()), FALSE);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, EM_LIMITTEXT, control->TextEntryLength(), 0);
  SetFocus(edit);
}

LRESULT CALLBACK Win32Graphics::TextEntryProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  auto* const graphics = reinterpret_cast<Win32Graphics*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!graphics || graphics->entry_.window != window) {
    return DefWindowProcW(window, message, wParam, lParam);
  }

  TextEntry& entry = graphics->entry_;
  LRESULT addedToAnswer = 0;
  switch (message) {
    case WM_KEYDOWN:
      // Left to itself, the edit field answers Escape by closing its parent: the whole editor.
      if (wParam != VK_RETURN && wParam != VK_ESCAPE) break;
      entry.state =
          wParam == VK_RETURN ? TextEntryState::CommitRequested : TextEntryState::CancelRequested;
      return 0;
    case WM_CHAR:
      if (!MayBeTyped(entry.param, wParam)) return 0;
      break;
    case WM_RBUTTONDOWN:
      entry.hasHadRightPress = true;
      break;
    case WM_RBUTTONUP:
      // The release of the click that opened the entry would bring up the field's own menu.
      if (!entry.hasHadRightPress) return 0;
      break;
    case WM_COMMAND:
      if (HIWORD(wParam) == 1) entry.state = TextEntryState::CommitRequested;
      break;
    case WM_SETFOCUS:
      entry.state = TextEntryState::Focused;
      break;
    case WM_KILLFOCUS:
      entry.state = TextEntryState::CancelRequested;
      break;
    case WM_GETDLGCODE: {
      // Otherwise a host that treats its window as a dialog keeps Return for itself.
      const auto* const key = reinterpret_cast<const MSG*>(lParam);
      const bool isReturn = key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
      if (isReturn && !entry.param) addedToAnswer = DLGC_WANTALLKEYS;
      break;
    }
  }
  return CallWindowProcW(entry.ownProcedure, window, message, wParam, lParam) | addedToAnswer;
}

void Win32Graphics::CancelTextEntry() {
  if (entry_.window) entry_.state = TextEntryState::CancelRequested;
}

void Win32Graphics::CommitTextEntry() {
  wchar_t typed[kParamTextSize] = L"";
  GetWindowTextW(entry_.window, typed, kParamTextSize);
  const TextBuffer text = Narrow(typed);
  IControl* const control = entry_.control;
  const IParameter* const param = entry_.param;
  CloseTextEntry();

  if (param) {
    SetControlValueFromText(control, param, text.Get());
  } else {
    control->TakeEnteredText(text.Get());
  }
}

void Win32Graphics::CloseTextEntry() {
  const TextEntry entry = std::exchange(entry_, {});
  if (!entry.window) return;
  SetWindowLongPtrW(entry.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.ownProcedure));
  DestroyWindow(entry.window);
  // Nothing was repainted while the user typed.
  InvalidateRect(window_, nullptr, FALSE);
}

}  // namespace tormo
