#pragma once

namespace tormo {

/// The group tags of the editor's controls, by which their observer tells them apart.
enum ControlTag {
  kTagStepSwitch,
  kTagStepCarrier,
  kTagCustomSortField,
  kTagStepModeButtons,
  kTagNoteLight,
  kTagKnob,
  kTagAboutBox,
};

}  // namespace tormo
