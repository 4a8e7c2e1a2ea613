#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Plays the user for a real window, through its messages.

namespace tormo {

void Mouse(HWND window, UINT message, int x, int y, WPARAM held = 0);
void Click(HWND window, int x, int y);
/// The four messages that Windows makes of one.
void DoubleClick(HWND window, int x, int y);
void Drag(HWND window, int fromX, int fromY, int toX, int toY);
/// Sends the editor its frame timer's message now, rather than waiting for it.
void TickFrame(HWND editor);
/// Real mouse input (MOUSEEVENTF_ flags), which reaches the window under the pointer, or a menu's
/// own loop, through the system's queue as the user's does.
void SendMouseInput(DWORD flags, int dX = 0, int dY = 0);

inline constexpr wchar_t kMenuWindowClass[] = L"#32768";
inline constexpr wchar_t kDialogWindowClass[] = L"#32770";

/// Runs `open`, which blocks in a menu or a dialog, and calls `answer` once with that window.
/// Returns whether one appeared.
bool AnswerModal(const wchar_t* windowClass, const std::function<void()>& open,
                 const std::function<void(HWND)>& answer);

/// Picks an entry of the menu that `open` shows, with the keyboard; any other text dismisses it.
/// Returns the entries, with a leading "*" when ticked and in brackets when they cannot be chosen.
std::vector<std::string> ChooseFromMenu(const std::string& entry,
                                        const std::function<void()>& open);

/// Of this process. Wine keeps no totals, so these go through the handles.
int CountGdiObjects();
int CountWindows();

}  // namespace tormo
