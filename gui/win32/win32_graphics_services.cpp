/*
 * Runs the system's file, colour and message dialogs for the editor and opens web links. The file
 * and colour dialogs need an open editor window as their owner and do nothing without one. Results
 * are written back only after the user confirms, except that AskForFile empties the file name at
 * the start.
 */
#include "gui/win32/win32_graphics.h"

// These need <windows.h> before them.
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <wininet.h>

namespace tormo {
namespace {

// "fxp fxb" gives "*.fxp;*.fxb", as both the name and the pattern of the one filter.
std::wstring FileFilterFor(const char* extensions) {
  std::wstring pattern;
  // Starting with a space makes the first letter open a pattern. Repeated spaces add nothing,
  // since only a letter after a space does so.
  wchar_t previous = L' ';
  for (const wchar_t character : Widen(extensions)) {
    if (character != L' ') {
      if (previous == L' ') pattern += pattern.empty() ? L"*." : L";*.";
      pattern += character;
    }
    previous = character;
  }
  // The dialog expects pairs of null-terminated strings with one more null after the last. The
  // string's own terminator, seen through c_str(), is that last one.
  return pattern + L'\0' + pattern + L'\0';
}

UINT_PTR CALLBACK ColorDialogHookProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // The address is that of AskForColor's wideTitle, which lives until ChooseColorW returns.
    const LPARAM titleAddress = reinterpret_cast<const CHOOSECOLORW*>(lParam)->lCustData;
    const auto* const title = reinterpret_cast<const wchar_t*>(titleAddress);
    // An empty title keeps the dialog's own caption.
    if (*title) SetWindowTextW(dialog, title);
  }
  return 0;
}

}  // namespace

void Win32Graphics::GetDesktopDirectory(TextBuffer* directory) {
  wchar_t path[MAX_PATH] = L"";
  SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path);
  *directory = Narrow(path);
}

// On entry `file` holds the suggested name. If the user cancels, it is left empty and `folder`
// keeps its value.
void Win32Graphics::AskForFile(TextBuffer* file, FileAction action, TextBuffer* folder,
                               const char* extensions) {
  constexpr size_t kLongestSuggestion = 255;
  wchar_t path[MAX_PATH] = L"";
  // copy() adds no terminator. The array starts zeroed and has MAX_PATH (260) places, so after 255
  // characters a null still follows.
  Widen(file->Get()).copy(path, kLongestSuggestion);
  file->Set("");
  if (!window_) return;

  // A copy, so that falling back to the desktop does not alter the caller's folder.
  TextBuffer start = *folder;
  if (start.Length() == 0) GetDesktopDirectory(&start);
  const std::wstring startFolder = Widen(start.Get());
  const std::wstring filter = FileFilterFor(extensions);
  const bool isSave = action == FileAction::Save;

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrInitialDir = startFolder.c_str();
  dialog.Flags = OFN_PATHMUSTEXIST | (isSave ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  if (!(isSave ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) return;

  // The folder keeps its last separator: "C:\Sounds\a.fxp" gives "C:\Sounds\". Without a
  // separator, npos + 1 wraps to 0 and the folder becomes empty.
  const std::wstring chosen = path;
  *file = Narrow(path);
  *folder = Narrow(chosen.substr(0, chosen.find_last_of(L"\\/") + 1).c_str());
}

bool Win32Graphics::AskForColor(ArgbColor* color, const char* title) {
  if (!window_) return false;
  const std::wstring wideTitle = Widen(title);
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  dialog.rgbResult = RGB(color->r, color->g, color->b);
  // The dialog reads and writes this member array, so the user's custom colours last from one call
  // to the next.
  dialog.lpCustColors = customColors_;
  dialog.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK | CC_SOLIDCOLOR | CC_ANYCOLOR;
  dialog.lCustData = reinterpret_cast<LPARAM>(wideTitle.c_str());
  dialog.lpfnHook = ColorDialogHookProc;
  if (!ChooseColorW(&dialog)) return false;

  // The dialog knows no alpha, so the old one is kept.
  const COLORREF chosen = dialog.rgbResult;
  *color = {color->a, GetRValue(chosen), GetGValue(chosen), GetBValue(chosen)};
  return true;
}

bool Win32Graphics::OpenWebLink(const char* link, const char* title, const char* confirmText,
                                const char* failureText) {
  // ShellExecuteW reports success with a value above 32.
  constexpr INT_PTR kLastShellError = 32;
  const HWND owner = window_;
  const auto show = [&](const char* text, UINT buttons) {
    return MessageBoxW(owner, Widen(text).c_str(), Widen(title).c_str(), buttons);
  };
  // A null confirmText skips the question. A refusal returns false without showing failureText.
  if (confirmText && show(confirmText, MB_YESNO) != IDYES) return false;

  DWORD connection = 0;
  if (InternetGetConnectedState(&connection, 0)) {
    const HINSTANCE result =
        ShellExecuteW(owner, L"open", Widen(link).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) > kLastShellError) return true;
  }
  // Reached both when there is no connection and when the link could not be opened.
  if (failureText) show(failureText, MB_OK);
  return false;
}

}  // namespace tormo
