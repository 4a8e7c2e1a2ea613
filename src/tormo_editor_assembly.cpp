/*
 * Builds the editor by adding its controls to the graphics in a fixed sequence. The layout is
 * loaded before the first control because their places come from it, and the pattern view follows
 * because the event handler is made with it. `Add` creates a control and gives it to the graphics,
 * `Register` makes it findable by key, and `Observe` tags it and connects it to the handler.
 * Controls that need neither lookup nor events skip those steps.
 */
#include <stdexcept>

#include "editor/control_tag.h"
#include "editor/layout_text.h"
#include "gui/graphics.h"
#include "src/tormo.h"

namespace tormo {
namespace {

constexpr double kKnobGearing = 10.0;
constexpr int kStatusLineHeight = 6;
constexpr int kVersionLineHeight = 11;
// For switches that exist only to give a parameter a control.
constexpr Rect kNowhere = {-1, -1, -1, -1};

struct Placement {
  int paramIndex;
  int layoutIndex;
};

// The top strip's wells are flatter, and the others are shaped around their neighbours.
constexpr FieldWell kChannelWell = {2, 1, 11};
constexpr FieldWell kControllerWell = {2, 3, 11};

struct TextField {
  int paramIndex;
  int layoutIndex;
  // Rows that leave it out get the default of 2 pixels at either side and a height of 15. A row
  // such as {6, 4} sets the sides and keeps that height.
  FieldWell well = {};
};

// Fields are added in row order. Inserting, moving or removing a row here or in the two tables
// below shifts the editor indexes of controls added later, and saved bindings would then point at
// other controls.
constexpr TextField kSettingFields[] = {
    {ParamSplitNoteName, kLayoutSplitNoteName},
    {ParamMidiInChannel, kLayoutMidiInChannel, kChannelWell},
    {ParamMidiOutChannel, kLayoutMidiOutChannel, kChannelWell},
    {ParamCc1Controller, kLayoutCc1Controller, kControllerWell},
    {ParamCc2Controller, kLayoutCc2Controller, kControllerWell},
    {ParamSplitNoteNumber, kLayoutSplitNoteNumber, {1, 2}},
    {ParamScale, kLayoutScale, {6, 4}},
    {ParamScaleKey, kLayoutScaleKey, {0, 0}},
    {ParamScaleMode, kLayoutScaleMode, {5, 3}},
    {ParamSplitSide, kLayoutSplitSide},
};

constexpr TextField kPatternFields[] = {
    {ParamStepRate, kLayoutStepRate, {3, 2}},   {ParamStepRateType, kLayoutStepRateType, {2, 1}},
    {ParamDirection, kLayoutDirection, {2, 0}}, {ParamSortOrder, kLayoutSortOrder, {2, 0}},
    {ParamVelocityMode, kLayoutVelocityMode},
};

constexpr Placement kResetSwitches[] = {
    {ParamResetOnNewNote, kLayoutResetOnNewNote},
    {ParamResetNoteList, kLayoutResetNoteList},
    {ParamResetOnBeat, kLayoutResetOnBeat},
};

// The array's size is fixed by the number of step kinds. A label too many does not compile, but a
// missing one would be a null pointer passed to `AddLabel`.
constexpr const char* kStepModeLabels[kStepKindCount] = {
    "Length", "Gate", "Accent", "Transp", "Div", "Shift", "Data", "CC1", "CC2"};

}  // namespace

void Tormo::BuildEditor() {
  graphics_->AddBackgroundImage(kBackgroundImage.resourceId, kBackgroundImage.fileName);
  LoadLayout();
  BuildPatternView();
  BuildLearnSwitches();
  BuildSettings();
  statusLine_ =
      Add<ICustomTextControl>(layout_[kLayoutStatusLine], Load(kLightFontImage), kStatusLineHeight);
  // Set directly, because `ShowStatusText` drops its text until processing has started.
  statusLine_->SetText("-- WELCOME --");
  BuildStepModeButtons();
  BuildPatternControls();
  BuildStepParams();
  BuildPatternSlotParams();
  BuildAboutBox();
}

void Tormo::LoadLayout() {
  layout_ = LayoutText(graphics_->LoadTextResource(kLayoutResourceId, kLayoutFileName)).Rects();
  // The limit is one past the last index in use: `kLayoutStepMode` is 60, so 61 rectangles are
  // needed and further ones are ignored. This check is what allows the unchecked `layout_[...]`
  // elsewhere. The exception leaves the constructor, and `VSTPluginMain` answers it with null.
  if (layout_.size() < kLayoutRectsNeeded) throw std::length_error("the layout is incomplete");
}

void Tormo::BuildPatternView() {
  const Rect& lightPlace = layout_[kLayoutNoteLight];
  // Made before the view, whose constructor takes its address, but added to the editor after it.
  // Moving the owning pointer does not move the control, so that address stays good.
  auto light = std::make_unique<ICustomKnobMultiControl>(this, lightPlace.left, lightPlace.top,
                                                         kNoParam, Load(kNoteLightImage),
                                                         Direction::Vertical, kKnobGearing);
  light->SetDragEnabled(false);

  patternView_ =
      Add<PatternView>(layout_[kLayoutPatternView], ParamPatternView, Load(kPlayedNoteImage),
                       Load(kLengthBarImage), light.get(), &model_.patternEngines);
  patternView_->SetPromptAtMouse(true);
  patternView_->SetMenuParam(ParamStepViewMenu);
  patternView_->SetReceiver(this);
  model_.notifier.SetView(patternView_);
  // Needs the view, and has to exist before the first `Observe`, which hands it to a control as
  // observer.
  eventHandler_ = std::make_unique<UIEventHandler>(this, &model_, patternView_);

  // The view fades the light while it paints, so the light is painted after it.
  Observe(light.get(), kTagNoteLight);
  graphics_->AddControl(std::move(light));
}

void Tormo::BuildLearnSwitches() {
  for (int controller = 0; controller < kControllerCount; ++controller) {
    // Each switch is registered under its own parameter index: controller 0 under 244, and the
    // pitch wheel's entry 119 under 363.
    Register(Add<ICustomInvisibleSwitchControl>(kNowhere, MidiLearnTable::ParamOf(controller)));
  }
}

void Tormo::BuildSettings() {
  for (const auto& [paramIndex, layoutIndex, well] : kSettingFields) {
    IControl* const field = AddTextField(paramIndex, layoutIndex, well);
    // Of the setting fields, this is the one that goes into the registry.
    if (paramIndex == ParamMidiInChannel) Register(field);
  }
  // The index is kept so that `SetCcTeach` can reach the button of the other controller. It is -1
  // until the button has been added.
  Controller(true).teachButtonIndex =
      AddSwitch(ParamCc1Teach, kLayoutCc1Teach, kTeachButtonImage)->IndexInEditor();
  Controller(false).teachButtonIndex =
      AddSwitch(ParamCc2Teach, kLayoutCc2Teach, kTeachButtonImage)->IndexInEditor();
  AddSwitch(ParamHold, kLayoutHold, kSwitchImage);
}

void Tormo::BuildStepModeButtons() {
  auto* const buttons = Add<ICustomRadioButtonsControl>(
      layout_[kLayoutStepMode], ParamStepMode, kStepKindCount, Load(kModeButtonImage),
      Load(kLightFontImage), Direction::Horizontal);
  for (const char* label : kStepModeLabels) buttons->AddLabel(label);
  Observe(buttons, kTagStepModeButtons, 0);
}

void Tormo::BuildPatternControls() {
  for (int step = 0; step < kPatternStepCount; ++step) {
    IControl* const stepSwitch =
        AddSwitch(ParamStepOnFirst + step, kLayoutStepOnFirst + step, kStepSwitchImage);
    // Tells the host that the step is on.
    stepSwitch->Invalidate(true);
    Observe(stepSwitch, kTagStepSwitch, step);
    // The switches share the first step's index as their key, so a step is found by its place
    // among them and the loop has to run in step order.
    Register(stepSwitch, ParamStepOnFirst);
  }

  for (const auto& [paramIndex, layoutIndex, well] : kPatternFields) {
    IControl* const field = AddTextField(paramIndex, layoutIndex, well);
    // Of these five fields, the two for the rate offer the learn menu.
    const bool isLearnable = paramIndex == ParamStepRate || paramIndex == ParamStepRateType;
    if (isLearnable) field->SetMenuParam(ParamMidiLearnMenu);
    Register(field);
  }
  for (const auto& [paramIndex, layoutIndex] : kResetSwitches) {
    // Registered under their own indexes, by which `SetResetOptionSwitch` finds them.
    Register(AddSwitch(paramIndex, layoutIndex, kSwitchImage));
  }

  AddKnob(ParamTranspose, kLayoutTranspose, kTransposeKnobImage);
  AddKnob(ParamPatternSteps, kLayoutPatternSteps, kStepsKnobImage);
  AddKnob(ParamOctaves, kLayoutOctaves, kOctavesKnobImage);
  AddKnob(ParamGate, kLayoutGate, kGateKnobImage);
  AddKnob(ParamSwing, kLayoutSwing, kSwingKnobImage);
  AddKnob(ParamResetOnBeatValue, kLayoutResetOnBeatValue, kBeatKnobImage);
  Register(AddSwitch(ParamPatternOnOff, kLayoutPatternOnOff, kSwitchImage));

  for (int position = 0; position < kCustomOrderLength; ++position) {
    // The well of the first field reaches 3 pixels to the left and those of the others 1. They all
    // reach 2 to the right.
    IControl* const field =
        AddTextField(ParamCustomSortFirst + position, kLayoutCustomSortFirst + position,
                     {position == 0 ? 3 : 1, 2});
    Observe(field, kTagCustomSortField, position);
    Register(field, ParamCustomSortFirst);
  }
}

void Tormo::BuildStepParams() {
  for (int i = 0; i < kStepValueCount; ++i) {
    // Parameters run through the steps of one kind before the next kind begins. This relies on the
    // kinds' blocks lying one after another from `ParamStepKindFirst`.
    IControl* const carrier = AddCarrier(ParamStepKindFirst + i);
    carrier->SetGroupTag(kTagStepCarrier);
    // The quotient is the kind: for `i` = `kPatternStepCount` + 2 it is 1, and the carrier belongs
    // to the third step of the second kind. The key is that kind's first index, as `StepCarrier`
    // expects.
    Register(carrier, BaseOf(static_cast<StepKind>(i / kPatternStepCount)));
  }
}

void Tormo::BuildPatternSlotParams() {
  for (int slot = 0; slot < kPatternSlotCount; ++slot) {
    // Goes to the registry directly because `Tormo::Register` files controls under the pattern
    // group. In a group of their own, the slots are left alone when the pattern's controls are
    // hidden or shown.
    registry_.Register(ControlRegistry::kSlotGroup, AddCarrier(ParamPatternSlotFirst + slot),
                       ParamPatternSlotFirst);
  }
}

// Comes last, so that the box and its text are painted over the controls added before them. The
// trigger, the box and the text share one tag, so the tag does not tell the handler which of them
// was used.
void Tormo::BuildAboutBox() {
  Observe(Add<ICustomInvisibleSwitchControl>(layout_[kLayoutAboutTrigger]), kTagAboutBox);

  const Rect& place = layout_[kLayoutAboutBox];
  aboutBox_ = Add<IBitmapControl>(place.left, place.top, Load(kAboutBoxImage));
  Observe(aboutBox_, kTagAboutBox);

  versionText_ =
      Add<ICustomTextControl>(layout_[kLayoutVersion], Load(kDarkFontImage), kVersionLineHeight);
  Observe(versionText_, kTagAboutBox);
  TextBuffer version;
  GetVersionText(&version);
  versionText_->SetText(version.Get());
  // Besides flipping the box, this gives the version text the same visibility, so the two start
  // out in step.
  ToggleAboutBox();
}

BitmapInfo Tormo::Load(const SkinImage& image) {
  return graphics_->LoadResourceBitmap(image.resourceId, image.fileName, image.frameCount);
}

template <class Control, class... Arguments>
Control* Tormo::Add(Arguments&&... arguments) {
  auto control = std::make_unique<Control>(this, std::forward<Arguments>(arguments)...);
  // Taken before the move, which leaves `control` null. The pointer returned is a borrowed one.
  Control* const added = control.get();
  graphics_->AddControl(std::move(control));
  return added;
}

IControl* Tormo::AddTextField(int paramIndex, int layoutIndex, const FieldWell& well) {
  const Rect& place = layout_[layoutIndex];
  IControl* const field = Add<ICustomSwitchControl>(place, paramIndex, Load(kLightFontImage));
  // The target grows equally above and below: a place 11 pixels high in a well of 15 gives a rim
  // of 2. The division drops a half, so a place of 10 also gets 2 and the target is 14 high.
  const int rim = (well.height - place.Height()) / 2;
  field->SetTargetRect(
      {place.left - well.left, place.top - rim, place.right + well.right, place.bottom + rim});
  return field;
}

IControl* Tormo::AddSwitch(int paramIndex, int layoutIndex, const SkinImage& image) {
  return Add<ICustomSwitchControl>(layout_[layoutIndex], paramIndex, Load(image), false);
}

void Tormo::AddKnob(int paramIndex, int layoutIndex, const SkinImage& image) {
  // Only the top left corner of the rectangle is used for a knob.
  const Rect& place = layout_[layoutIndex];
  auto* const knob = Add<ICustomKnobMultiControl>(place.left, place.top, paramIndex, Load(image),
                                                  Direction::Vertical, kKnobGearing);
  knob->SetMenuEnabled(true);
  knob->SetMenuParam(ParamMidiLearnMenu);
  Observe(knob, kTagKnob);
  Register(knob);
}

// A carrier is never seen or hit. It gives a parameter that a view edits a control of its own, so
// that a controller can be bound to it.
IControl* Tormo::AddCarrier(int paramIndex) {
  return Add<ICustomSwitchControl>(Rect(), paramIndex, BitmapInfo());
}

void Tormo::Register(IControl* control, int key) {
  registry_.Register(ControlRegistry::kPatternGroup, control, key);
}

// Works only after `BuildPatternView` has made the handler. Without an `itemTag` the control's
// item tag is set to -1.
void Tormo::Observe(IControl* control, int groupTag, int itemTag) {
  control->SetGroupTag(groupTag);
  control->SetItemTag(itemTag);
  control->AddObserver(eventHandler_.get());
}

}  // namespace tormo
