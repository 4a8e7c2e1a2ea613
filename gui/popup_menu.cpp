#include "gui/popup_menu.h"

namespace tormo {

void PopupMenuModel::InsertItem(std::unique_ptr<PopupMenuItem> item, int index) {
  items_.Adopt(std::move(item), index == kAtEnd ? ItemCount() : index);
}

void PopupMenuModel::InsertTextItem(const char* text, int index, int flags) {
  InsertItem(std::make_unique<PopupMenuItem>(text, flags), index);
}

TextBuffer PopupMenuModel::LabelAt(int index) const {
  TextBuffer label;
  if (numberingMode_ > 0) label.Format(31, "%0*d: ", numberingMode_, index + 1);
  label.Append(ItemAt(index)->Text());
  return label;
}

void PopupMenuModel::SetNumberingMode(int mode) {
  if (mode >= 0 && mode <= 3) numberingMode_ = mode;
}

}  // namespace tormo
