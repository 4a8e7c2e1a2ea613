#pragma once

#include "framework/containers/ptr_array.h"
#include "framework/containers/text_buffer.h"

namespace tormo {

class PopupMenuModel;

enum PopupItemFlags {
  kPopupItemDisabled = 1,
  kPopupItemTitle = 2,
  kPopupItemChecked = 4,
  kPopupItemSeparator = 8,
};

class PopupMenuItem {
 public:
  PopupMenuItem(const char* text, int flags, PopupMenuModel* submenu = nullptr)
      : text_(text), submenu_(submenu), flags_(flags) {}

  const char* Text() const { return text_.Get(); }
  PopupMenuModel* Submenu() const { return submenu_; }
  bool IsEnabled() const { return !(flags_ & kPopupItemDisabled); }
  bool IsTitle() const { return flags_ & kPopupItemTitle; }
  bool IsChecked() const { return flags_ & kPopupItemChecked; }
  bool IsSeparator() const { return flags_ & kPopupItemSeparator; }

 private:
  TextBuffer text_;
  PopupMenuModel* submenu_;
  int flags_;
};

/// What a pop-up menu offers, and what was chosen from it.
class PopupMenuModel {
 public:
  static constexpr int kAtEnd = -1;

  void InsertItem(std::unique_ptr<PopupMenuItem> item, int index = kAtEnd);
  void InsertTextItem(const char* text, int index = kAtEnd, int flags = 0);
  void InsertSeparator(int index = kAtEnd) { InsertTextItem("", index, kPopupItemSeparator); }

  int ItemCount() const { return items_.GetSize(); }
  const PopupMenuItem* ItemAt(int index) const { return items_.Get(index); }
  /// The item's text as shown, with its number if the menu is numbered.
  TextBuffer LabelAt(int index) const;

  /// How many digits the items' numbers have, up to 3; 0 leaves them unnumbered.
  int NumberingMode() const { return numberingMode_; }
  void SetNumberingMode(int mode);

  /// -1 for none.
  int ChosenIndex() const { return chosenIndex_; }
  void SetChosenIndex(int index) { chosenIndex_ = index; }

 private:
  int numberingMode_ = 0;
  int chosenIndex_ = -1;
  OwningPtrArray<PopupMenuItem> items_;
};

}  // namespace tormo
