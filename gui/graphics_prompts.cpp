#include <cstring>

#include "gui/graphics.h"

namespace tormo {

void IGraphics::PromptForValue(IControl* control, IParameter* param, const Rect& area) {
  if (!control || !param) return;
  const bool isList = param->Kind() == ParamKind::Enum ||
                      (param->Kind() == ParamKind::Bool && param->DisplayTextCount() > 0);
  Route([&] {
    // The prompt takes the input from here on, so the press that opened it gets no release.
    DropMouseCapture();
    if (isList) {
      menuRequest_ = {control, param, area};
    } else {
      char text[kParamTextSize];
      param->FormatDisplay(param->CurrentValue(), false, text, false);
      OpenTextEntry(control, *control->GetTextStyle(), area, text, param);
    }
  });
}

void IGraphics::ShowValueMenu(const MenuRequest& request) {
  const IParameter& param = *request.param;
  char current[kParamTextSize];
  param.FormatDisplay(param.CurrentValue(), false, current, true);
  PopupMenuModel menu;
  for (int value = 0; value < param.DisplayTextCount(); ++value) {
    const char* const text = param.FindDisplayText(value);
    menu.InsertTextItem(text, value, std::strcmp(text, current) == 0 ? kPopupItemChecked : 0);
  }

  const std::weak_ptr<void> interruption = WatchInterruption();
  if (!RunPopupMenu(&menu, request.area) || interruption.expired()) return;

  const double value = param.NormalizeValue(menu.ChosenIndex());
  if (request.control->IsMenuParamObject(&param)) {
    request.control->SendMenuChoiceToPlug(value, request.area.left, request.area.bottom);
  } else {
    request.control->TakeValueFromUser(value);
  }
}

void IGraphics::SetControlValueFromText(IControl* control, const IParameter* param,
                                        const char* text) {
  if (!param) return;
  double value = 0.0;
  if (param->Kind() != ParamKind::Enum && param->Kind() != ParamKind::Bool) {
    value = param->ParseNumber(text);
  } else if (int listed = 0; param->ValueForDisplayText(text, &listed)) {
    value = listed;
  }
  Route([&] { control->TakeValueFromUser(param->NormalizeValue(value)); });
}

}  // namespace tormo
