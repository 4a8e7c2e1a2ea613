#include "framework/numeric.h"
#include "src/tormo.h"

namespace tormo {
namespace {

constexpr int kReleaseVelocity = 127;
// The teach signal alternates between these, because instruments learn from a controller that
// moves.
constexpr int kLowHeartbeat = 20;
constexpr int kHighHeartbeat = 21;

}  // namespace

void Tormo::OnNoteEvents(NoteOutputList& events, int) {
  // The list grows when the host changes a setting while it takes a message.
  for (int i = 0; i < events.GetSize(); ++i) {
    const NoteOutputEvent event = events[i];
    const int offset = Truncate(event.time);
    if (event.kind == NoteEventKind::On) {
      MidiShortMessage message;
      message.SetNoteOn(event.Pitch(), event.velocity, offset, midiOutChannel_ - 1);
      soundingOn_[event.Pitch()].set(message.ChannelIndex());
      SendMidiMessage(message);
      SendStepCc(event.cc1, true, offset);
      SendStepCc(event.cc2, false, offset);
      events[i].noteOnSent = true;
    } else {
      SendNoteOff(event.Pitch(), offset);
      events[i].noteOffSent = true;
    }
  }
}

// A note ends on the channel it started on, whatever the output channel is by now.
void Tormo::SendNoteOff(int pitch, int offset) {
  auto channels = std::exchange(soundingOn_[pitch], {});
  if (channels.none()) channels.set(midiOutChannel_ - 1);
  for (int channel = 0; channel < kMidiChannelCount; ++channel) {
    if (!channels[channel]) continue;
    MidiShortMessage message;
    message.SetNoteOff(pitch, offset, channel);
    message.data2 = kReleaseVelocity;
    SendMidiMessage(message);
  }
}

void Tormo::SendStepCc(int value, bool isFirst, int offset) {
  if (value < 1) return;
  MidiShortMessage message;
  message.SetControlChange(Controller(isFirst).number, value / 128.0, midiOutChannel_ - 1);
  message.offset = offset;
  SendMidiMessage(message);
}

void Tormo::SendTeachSignal() {
  teachHeartbeat_ = teachHeartbeat_ == kLowHeartbeat ? kHighHeartbeat : kLowHeartbeat;
  const bool isFirst = Controller(true).isTeaching;
  if (Controller(isFirst).isTeaching) SendStepCc(teachHeartbeat_, isFirst, 0);
}

void Tormo::SendAllNotesOff() {
  for (int pitch = 0; pitch < kKeyCount; ++pitch) {
    soundingOn_[pitch].set(midiOutChannel_ - 1);
    SendNoteOff(pitch, 0);
  }
  model_.noteEngine.AllNotesOff();
}

}  // namespace tormo
