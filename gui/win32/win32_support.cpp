#include "gui/win32/win32_support.h"

namespace tormo {

std::wstring Widen(const char* text) {
  const int size = text ? MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0) : 0;
  if (size < 1) return {};
  std::wstring wide(size - 1, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
  return wide;
}

TextBuffer Narrow(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), size, nullptr, nullptr);
  return TextBuffer(narrow.c_str());
}

MouseModifiers MouseModifiersFromWParam(WPARAM keyState) {
  return {.left = (keyState & MK_LBUTTON) != 0,
          .right = (keyState & MK_RBUTTON) != 0,
          .shift = (keyState & MK_SHIFT) != 0,
          .ctrl = (keyState & MK_CONTROL) != 0,
          .alt = GetKeyState(VK_MENU) < 0};
}

void ModuleDirectory(HMODULE module, TextBuffer* directory) {
  constexpr DWORD kLongestName = 256;
  wchar_t buffer[kLongestName + 1];
  const std::wstring name(buffer, GetModuleFileNameW(module, buffer, kLongestName + 1));
  const size_t folderLength = name.rfind(L'\\') + 1;
  // A name that was cut would give some other folder.
  const bool isUsable = folderLength < name.size() && name.size() <= kLongestName;
  *directory = Narrow(name.substr(0, isUsable ? folderLength : 0).c_str());
}

void WindowSize(HWND window, int* width, int* height) {
  RECT rect{};
  if (window) GetWindowRect(window, &rect);
  *width = rect.right - rect.left;
  *height = rect.bottom - rect.top;
}

TextBuffer WindowClassName(HWND window) {
  wchar_t name[129] = L"";
  GetClassNameW(window, name, std::size(name));
  return Narrow(name);
}

bool IsChildNotMdi(HWND window) {
  return window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) &&
         !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_MDICHILD);
}

}  // namespace tormo
