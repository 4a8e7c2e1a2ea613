/*
 * Builds the plug-in object and passes parameter changes on. The constructor defines the
 * parameters, builds the editor's controls for them and then gives the finished graphics to the
 * base class. Later changes go through the event handler while the plug-in lock is held.
 */
#include "src/tormo.h"

#include <chrono>
#include <cstdlib>

#include "framework/version.h"
#include "src/param_definitions.h"
#include "src/platform.h"

namespace tormo {
namespace {

constexpr int kVersion = 0x10202;
constexpr int kUniqueId = 0x66317937;

EffectDescription Describe(int presetCount) {
  return {.hostParamCount = kHostParamCount,
          .paramCount = kParamCount,
          .channelIOText = "0-2",
          .presetCount = presetCount,
          .effectName = "Tormo",
          .productName = "",
          .vendorName = "Pellinor",
          .version = kVersion,
          .uniqueId = kUniqueId,
          .vendorId = kUniqueId,
          .doesMidi = true,
          .usesStateChunks = true,
          .isInstrument = true};
}

}  // namespace

unsigned GetTimeMs() {
  const auto now =
      std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  // Keeping 20 bits of the seconds lets the result fit in 32 bits: at most 1,048,575 * 1000 + 999
  // = 1,048,575,999. It wraps about every 12 days.
  return (now / 1000 & 0xFFFFF) * 1000 + now % 1000;
}

void SeedRandomFromTime() { std::srand(GetTimeMs()); }

Tormo::Tormo(audioMasterCallback hostCallback, int presetCount)
    : IVstEffect(hostCallback, Describe(presetCount)) {
  SeedRandomFromTime();
  // There is one pattern, so the scene has nothing to step through.
  model_.sceneManager.SetBypass(true);
  DefineParameters(*this);

  std::unique_ptr<IGraphics> graphics = NewEditorGraphics(this, kEditorWidth, kEditorHeight, 0);
  graphics_ = graphics.get();
  BuildEditor();
  // Handed over last: if `BuildEditor` throws, the local pointer still owns the graphics and frees
  // them.
  IVstEffect::AttachEditor(std::move(graphics));
}

Tormo::~Tormo() {
  // The base class owns the editor, so the view outlives `model_`. The notifier lets go of it
  // here, while both still exist.
  model_.notifier.SetView(nullptr);
  patternView_->FreePlayedNotes();
}

void Tormo::OnParameterChanged(int paramIndex) {
  PlugLock lock(this);
  if (ParamByIndex(paramIndex))
    eventHandler_->ApplyParameter(paramIndex, GetParamValue(paramIndex));
}

const char* Tormo::GetParamDisplayText(int paramIndex, int value) const {
  return ParamByIndex(paramIndex)->FindDisplayText(value);
}

void Tormo::SetMidiChannel(bool isInput, int channel) {
  (isInput ? midiInChannel_ : midiOutChannel_) = channel;
}

void Tormo::SetCcNumber(bool isFirst, int controller) { Controller(isFirst).number = controller; }

void Tormo::GetVersionText(TextBuffer* text) {
  const Version version = SplitVersion(kVersion);
  text->Format(kParamTextSize, "v. %d.%d.%d", version.major, version.minor, version.third);
}

}  // namespace tormo
