/*
 * Opens the editor's real menus, entry fields and dialogs and checks the values, edits and texts
 * they leave behind. Menus and dialogs don't return until they are closed, so AnswerModal takes
 * both the action that opens one and a callback that answers it; its result tells whether such a
 * window came up. An entry field doesn't block: tests type into it through Type, and a TickFrame
 * follows before they look at the outcome. Some tests move the real pointer and send real input,
 * so they need the desktop to themselves and put the pointer back at the corner when done.
 */
#include "gui/text_controls.h"
#include "tests/gui/win32/window_rig.h"
#include "tests/support/scratch_folder.h"

// This needs <windows.h> before it.
#include <dlgs.h>

namespace tormo {
namespace {

using Entries = std::vector<std::string>;

struct WindowPrompts : testing::Test, WindowRig {
  void Type(const std::string& keys) const {
    for (const char key : keys) {
      // Return goes out as a key press and then as a character, the two messages a real keyboard
      // would cause.
      if (key == '\r') SendMessageW(Entry(), WM_KEYDOWN, VK_RETURN, 0);
      SendMessageW(Entry(), WM_CHAR, key, 0);
    }
  }

  // Posted rather than sent, so the answering callback returns before the dialog acts on the
  // button and closes.
  static void PressButton(HWND dialog, int id) { PostMessageW(dialog, WM_COMMAND, id, 0); }

  static void ClickWhereThePointerIs() {
    for (const DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) SendMouseInput(flags);
  }
  static void PressEscape() {
    for (const DWORD flags : {0, KEYEVENTF_KEYUP}) keybd_event(VK_ESCAPE, 0, flags, 0);
  }
};

TEST_F(WindowPrompts, AMenuSetsTheChosenValue) {
  AddKnob(TestPlugin::kMode);
  // An asterisk marks the ticked entry. The second call asks for "none", which matches no entry,
  // so the menu closes without a choice; its list shows that High was taken over the first time.
  EXPECT_EQ(ChooseFromMenu("High", [&] { RightPress(5, 5); }), (Entries{"*Low", "Mid", "High"}));
  EXPECT_EQ(ChooseFromMenu("none", [&] { RightPress(5, 5); }), (Entries{"Low", "Mid", "*High"}));
  EXPECT_EQ(EditLog(host), "<1 1=1.00 1> <1 1>");
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowPrompts, AMenuUnderThePointerIsChosenFromOnlyByASecondClick) {
  AddKnob(TestPlugin::kMode);
  for (const bool clicksAgain : {false, true}) {
    AnswerModal(
        kMenuWindowClass, [&] { RightPress(5, 5); },
        [&](HWND menu) {
          RECT place;
          GetWindowRect(menu, &place);
          // Half way down a menu of three entries is Mid, which is why a choice reads 0.50.
          SetCursorPos(place.left + 20, (place.top + place.bottom) / 2);
          if (clicksAgain) SendMouseInput(MOUSEEVENTF_LEFTDOWN);
          // The small move makes the menu notice the pointer. The release that follows must choose
          // nothing unless a press came before it, as in the second pass; the first pass therefore
          // needs Escape to get out.
          SendMouseInput(MOUSEEVENTF_MOVE, 1, 0);
          SendMouseInput(MOUSEEVENTF_LEFTUP);
          if (!clicksAgain) PressEscape();
        });
    EXPECT_EQ(EditLog(host), clicksAgain ? "<1 1=0.50 1>" : "<1 1>");
  }
  SetCursorPos(0, 0);
}

TEST_F(WindowPrompts, AMenuUnderThePointerTakesNoPartOfTheDoubleClickThatOpenedIt) {
  // Along the bottom of the screen the menu has no room below its field, so it lies over the
  // field, with its last entry under the pointer.
  Add<IParamValueTextControl>(Rect(0, 0, 200, 100), TestPlugin::kMode, TextStyle(), false);
  RECT frame, editor;
  GetWindowRect(window->Frame(), &frame);
  GetWindowRect(Editor(), &editor);
  // Moves the frame down by the distance between the editor's bottom edge and that of the screen.
  // With a screen height of 1080 and an editor that ends at 700, that is 380 pixels.
  SetWindowPos(window->Frame(), nullptr, frame.left,
               frame.top + GetSystemMetrics(SM_CYSCREEN) - editor.bottom, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  // Only 8 pixels above the lower edge of the field, which is 100 high.
  POINT opening{20, 92};
  ClientToScreen(Editor(), &opening);

  // Longer than the system's double click time, so a click after this wait can't pair with the one
  // that opened the menu.
  const DWORD later = GetDoubleClickTime() + 100;
  for (const auto& [wait, movesToMiddle, edits] :
       {std::tuple<DWORD, bool, const char*>{0, false, "<1 1>"},  // the double click
        {later, false, "<1 1=1.00 1>"},                           // a later click: the last entry
        {0, true, "<1 1=0.50 1>"}}) {  // a quick click too far away to pair: the middle one
    // Back to Low, so that the choice of an earlier row can't hide a missing edit in this one.
    host.SetParameter(TestPlugin::kMode, 0.0F);
    SetCursorPos(opening.x, opening.y);
    AnswerModal(
        kMenuWindowClass, [] { ClickWhereThePointerIs(), PumpMessages(); },
        [&, wait = wait, movesToMiddle = movesToMiddle](HWND menu) {
          RECT place;
          GetWindowRect(menu, &place);
          if (movesToMiddle) SetCursorPos(opening.x, (place.top + place.bottom) / 2);
          Sleep(wait);
          ClickWhereThePointerIs();
          // Closes the menu when the click was swallowed, as the first row expects; otherwise
          // AnswerModal would have no end to wait for.
          PressEscape();
        });
    EXPECT_EQ(EditLog(host), edits) << wait << (movesToMiddle ? " elsewhere" : " in place");
  }
  SetCursorPos(0, 0);
}

// The right press opens the entry under the pointer, so the release of that same click arrives at
// the entry. That release must not bring up the entry's own menu, while a press and release that
// both belong to the entry must.
TEST_F(WindowPrompts, AnEntryShowsItsOwnMenuOnlyForASecondClick) {
  AddKnob(TestPlugin::kLevel);
  RightPress(5, 5);
  const auto releaseOpensMenu = [&] {
    return AnswerModal(
        kMenuWindowClass, [&] { Mouse(Entry(), WM_RBUTTONUP, 5, 5); }, [](HWND) { EndMenu(); });
  };
  EXPECT_FALSE(releaseOpensMenu());
  Mouse(Entry(), WM_RBUTTONDOWN, 5, 5, MK_RBUTTON);
  EXPECT_TRUE(releaseOpensMenu());
}

TEST_F(WindowPrompts, AMenuShowsNumbersTitlesAndSeparators) {
  PopupMenuModel menu, submenu;
  // A menu with no items returns at once with no choice, so it needs no AnswerModal.
  EXPECT_EQ(graphics->RunPopupMenu(&menu, {}), nullptr);
  menu.SetNumberingMode(2);
  menu.SetNumberingMode(4);
  // The final order is Title, Left out, separator, Gate, Grey: 0 inserts at the front and 99, past
  // the end, appends. The item with the empty submenu isn't shown but keeps its number, and so
  // does the separator, which makes Gate 04 with index 3. Parentheses mark entries that can't be
  // chosen.
  menu.InsertItem(std::make_unique<PopupMenuItem>("Left out", 0, &submenu));
  menu.InsertSeparator();
  menu.InsertTextItem("Gate");
  menu.InsertTextItem("Grey", 99, kPopupItemDisabled);
  menu.InsertTextItem("Title", 0, kPopupItemTitle);
  EXPECT_EQ(ChooseFromMenu("04: Gate", [&] { graphics->RunPopupMenu(&menu, {}); }),
            (Entries{"(01: Title)", "()", "04: Gate", "(05: Grey)"}));
  EXPECT_EQ(menu.ChosenIndex(), 3);
}

// The menu is still open when the host closes the window or the plug-in. It must end by itself,
// with the gesture closed and no value sent.
TEST(WindowMenu, EndsWhenTheHostClosesTheWindowOrThePlugIn) {
  for (const bool closesPlugIn : {false, true}) {
    WindowRig rig;
    rig.AddKnob(TestPlugin::kMode);
    EXPECT_TRUE(AnswerModal(
        kMenuWindowClass, [&] { rig.RightPress(5, 5); },
        [&](HWND) { closesPlugIn ? rig.host.Close() : void(rig.host.Dispatch(effEditClose)); }));
    EXPECT_EQ(EditLog(rig.host), "<1 1>");
  }
}

// In the first row the letter is refused and the backspace removes the 7, which leaves -2.5, or
// 0.38 of the range from -10 to 10. In the second, a result of 0 shows that the entry is full
// before the 1, the eighth character. A counter takes no decimal point, so "1.2" becomes 12. Each
// row logs an empty gesture for opening the entry and a second one for the value.
TEST_F(WindowPrompts, AnEntryTakesOnlyWhatCanBeANumber) {
  for (const auto& [paramIndex, keys, value] :
       {std::tuple<int, const char*, double>{0, "-a2.57\b\r", -2.5},
        {0, "000000019\r", 0},
        {TestPlugin::kFirstCounter, "1.2\r", 12}}) {
    AddKnob(paramIndex);
    RightPress(5, 5);
    Type(keys);
    TickFrame(Editor());
    EXPECT_EQ(plug.Values()[paramIndex], value) << keys;
    EXPECT_EQ(Entry(), nullptr);
  }
  EXPECT_EQ(EditLog(host), "<0 0> <0 0=0.38 0> <0 0> <0 0=0.50 0> <3 3> <3 3=0.01 3>");

  // Return with nothing typed hands the control the text that the entry was opened with.
  graphics->OpenTextEntry(&AddProbe("p", {}), TextStyle(), {0, 0, 90, 20}, "kept", nullptr);
  Type("\r");
  TickFrame(Editor());
  EXPECT_EQ(log, "p:kept");
}

TEST_F(WindowPrompts, AnEntryEndsWithoutItsTextAndTheEditorWorksOn) {
  // Each of these takes the entry away without Return, so the typed "1" must never become a value.
  const std::function<void()> endings[] = {
      [&] { Click(Editor(), 150, 50); },
      [&] { Mouse(Editor(), WM_MOUSEWHEEL, 0, 0, MAKEWPARAM(0, 120)); },
      [&] { SetFocus(window->Frame()); },
      [&] { graphics->CancelTextEntry(); },
      [&] { SendMessageW(Entry(), WM_KEYDOWN, VK_ESCAPE, 0); },
      [&] { host.Dispatch(effEditClose), host.Dispatch(effEditOpen, 0, 0, window->Frame()); },
  };
  AddKnob(TestPlugin::kLevel);
  for (const auto& end : endings) {
    RightPress(5, 5);
    Type("1");
    TickFrame(Editor());
    // A frame alone must not end the entry, or the endings below would prove nothing.
    ASSERT_NE(Entry(), nullptr);
    end();
    TickFrame(Editor());
    EXPECT_EQ(Entry(), nullptr);
    // An ordinary click must work again. Its empty gesture is the second in the log; the first
    // comes from the right press.
    Click(Editor(), 5, 5);
    EXPECT_EQ(EditLog(host), "<0 0> <0 0>");
  }
}

TEST_F(WindowPrompts, TheFileDialogGivesAPathAndItsFolder) {
  const ScratchFolder scratch;
  TextBuffer file("pr\xC3\xA9set.fxp"), folder(scratch.PathOf(".").c_str());
  const auto ask = [&](FileAction action, int button) {
    return AnswerModal(
        kDialogWindowClass, [&] { graphics->AskForFile(&file, action, &folder, "fxp fxb"); },
        [&](HWND dialog) {
          char filter[32] = "";
          // cmb1 is the id that dlgs.h gives the list of file types. The two extensions passed
          // with a space between them must appear there as one pattern.
          GetDlgItemTextA(dialog, cmb1, filter, sizeof filter);
          EXPECT_STREQ(filter, "*.fxp;*.fxb");
          PressButton(dialog, button);
        });
  };
  EXPECT_TRUE(ask(FileAction::Save, IDOK));
  // The name holds a two-byte UTF-8 character, which must survive the way through the dialog and
  // back.
  EXPECT_EQ(file.Get(), scratch.PathOf("pr\xC3\xA9set.fxp"));
  EXPECT_EQ(folder.Get(), scratch.PathOf(""));
  // True only says that the dialog came up. Cancelling it empties the file name, which still held
  // the saved path.
  EXPECT_TRUE(ask(FileAction::Open, IDCANCEL));
  EXPECT_STREQ(file.Get(), "");

  graphics->GetPluginDirectory(&folder);
  EXPECT_TRUE(std::string(folder.Get()).ends_with("\\gui\\"));
}

// The dialog edits red, green and blue only. Red goes from 10 to 200 while the first component,
// the alpha of 7, must come back unchanged.
TEST_F(WindowPrompts, TheColourDialogKeepsTheAlpha) {
  constexpr int kRedField = 0x2C2;
  ArgbColor color = {7, 10, 20, 30};
  AnswerModal(
      kDialogWindowClass, [&] { EXPECT_TRUE(graphics->AskForColor(&color, "Pick")); },
      [](HWND dialog) {
        EXPECT_EQ(FindWindowA(nullptr, "Pick"), dialog);
        SetDlgItemInt(dialog, kRedField, 200, FALSE);
        PressButton(dialog, IDOK);
      });
  EXPECT_EQ(color, (ArgbColor{7, 200, 20, 30}));
}

TEST_F(WindowPrompts, ALinkNeedsItsConfirmationAndReportsItsFailure) {
  // The first row answers No to the question, so the link isn't tried. The second asks nothing,
  // fails to open the link and shows the failure text in a box. OpenWebLink returns false both
  // times.
  for (const auto& [confirm, failure, button] :
       {std::tuple<const char*, const char*, int>{"Go?", nullptr, IDNO},
        {nullptr, "Sorry", IDOK}}) {
    const auto open = [&, confirm = confirm, failure = failure] {
      EXPECT_FALSE(graphics->OpenWebLink("C:\\no such link", "Link", confirm, failure));
    };
    EXPECT_TRUE(AnswerModal(kDialogWindowClass, open,
                            [button = button](HWND box) { PressButton(box, button); }));
  }
}

}  // namespace
}  // namespace tormo
