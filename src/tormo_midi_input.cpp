#include "src/tormo.h"

namespace tormo {
namespace {

constexpr int kLastLearnableController = 119;
constexpr int kAllNotesOffController = 123;

}  // namespace

void Tormo::HandleMidiMessage(const MidiShortMessage& message) {
  PlugLock lock(this);
  const MidiStatusKind kind = message.StatusKind();
  if (kind == MidiStatusKind::NoteOn || kind == MidiStatusKind::NoteOff) {
    return HandleNoteMessage(message);
  }
  if (IsOnInputChannel(message)) {
    if (kind == MidiStatusKind::ControlChange && HandleController(message)) return;
    if (kind == MidiStatusKind::PitchWheel &&
        HandleLearnedCc(MidiLearnTable::kPitchWheelEntry, message.data2)) {
      return;
    }
  }
  SendMidiMessage(message);
}

bool Tormo::IsOnInputChannel(const MidiShortMessage& message) const {
  return message.ChannelIndex() + 1 == midiInChannel_;
}

void Tormo::HandleNoteMessage(const MidiShortMessage& message) {
  const int key = message.KeyNumber();
  if (!IsMidiKey(key)) return;
  const bool isForEngine = IsOnInputChannel(message) && model_.sceneManager.AcceptsKey(key);
  KeyRoute& route = keyRoutes_[message.ChannelIndex()][key];

  if (message.StatusKind() == MidiStatusKind::NoteOn && message.KeyVelocity() > 0) {
    if (isForEngine) {
      route.toEngine = true;
      patternView_->TriggerNoteLight();
      model_.noteEngine.QueueNoteOn(key, std::min(message.KeyVelocity(), kMaxVelocity),
                                    message.offset);
    } else {
      route.toHost = true;
      SendMidiMessage(message);
    }
    return;
  }

  // The channel or the split may have changed while the key was down.
  KeyRoute taken = std::exchange(route, {});
  if (!taken.toEngine && !taken.toHost) taken = {isForEngine, !isForEngine};
  if (taken.toEngine) model_.noteEngine.QueueNoteOff(key, message.offset);
  if (taken.toHost) SendMidiMessage(message);
}

// Answers whether the message has been dealt with, which for bank select and the channel mode
// messages means dropped.
bool Tormo::HandleController(const MidiShortMessage& message) {
  const int controller = message.ControllerNumber();
  if (controller == kAllNotesOffController) HandleAllNotesOff(message);
  if (controller < 1 || controller > kLastLearnableController) return true;
  return HandleLearnedCc(controller, message.data2);
}

void Tormo::HandleAllNotesOff(const MidiShortMessage& message) {
  RequestAllNotesOff();
  // The request is carried out before the block's keys, so those that came before it would stay.
  model_.noteEngine.DiscardQueuedInput();

  // The controller is not passed on, so the keys that the split let through are ended here.
  for (int key = 0; key < kKeyCount; ++key) {
    if (!keyRoutes_[message.ChannelIndex()][key].toHost) continue;
    MidiShortMessage noteOff;
    noteOff.SetNoteOff(key, message.offset, message.ChannelIndex());
    SendMidiMessage(noteOff);
  }
}

}  // namespace tormo
