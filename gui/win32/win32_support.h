#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "framework/containers/text_buffer.h"
#include "gui/input_types.h"

namespace tormo {

template <class Handle, auto release>
struct HandleDeleter {
  void operator()(Handle handle) const { release(handle); }
};

template <class Handle, auto release>
using ScopedHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Handle, release>>;

using ScopedFont = ScopedHandle<HFONT, DeleteObject>;
using ScopedMenu = ScopedHandle<HMENU, DestroyMenu>;

/// Between the UTF-8 of this code and the UTF-16 of Windows. A null text counts as empty.
std::wstring Widen(const char* text);
TextBuffer Narrow(const wchar_t* text);

MouseModifiers MouseModifiersFromWParam(WPARAM keyState);

/// With its trailing backslash; of the host's executable for a null module.
void ModuleDirectory(HMODULE module, TextBuffer* directory);

/// 0 by 0 without a window.
void WindowSize(HWND window, int* width, int* height);
TextBuffer WindowClassName(HWND window);
bool IsChildNotMdi(HWND window);

}  // namespace tormo
