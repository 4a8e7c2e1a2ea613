/*
 * Packs channel messages into a status byte and two data bytes, and takes them apart again. The
 * setters replace the whole message, so nothing of an earlier one survives. The key, velocity,
 * program, bend and controller value readers check `StatusKind` first, so they can be asked about
 * a message of another kind and then give a fixed answer.
 */
#include "framework/midi_message.h"

#include "framework/numeric.h"

namespace tormo {
namespace {

constexpr int kWheelCentre = 8192;
constexpr int kWheelTop = 16383;

// The channel must be 0 to 15, or it would spill into the kind. Note-on for channel 2 is 9 << 4 |
// 2 = 0x92.
int StatusByte(MidiStatusKind kind, int channel) { return static_cast<int>(kind) << 4 | channel; }

}  // namespace

MidiShortMessage::MidiShortMessage(int offset, int status, int data1, int data2)
    : offset(offset), status(status), data1(data1), data2(data2) {}

MidiStatusKind MidiShortMessage::StatusKind() const {
  const auto kind = static_cast<MidiStatusKind>(status >> 4);
  // Data bytes below 0x80 give 0 to 7 and system messages from 0xF0 give 15, so both become
  // `None`.
  const bool isChannelMessage =
      kind >= MidiStatusKind::NoteOff && kind <= MidiStatusKind::PitchWheel;
  return isChannelMessage ? kind : MidiStatusKind::None;
}

int MidiShortMessage::KeyNumber() const {
  // A stored velocity cannot be negative, so this first test stands for "note-on or note-off".
  return KeyVelocity() >= 0 || StatusKind() == MidiStatusKind::KeyPressure ? data1 : -1;
}

int MidiShortMessage::KeyVelocity() const {
  const MidiStatusKind kind = StatusKind();
  return kind == MidiStatusKind::NoteOff || kind == MidiStatusKind::NoteOn ? data2 : -1;
}

int MidiShortMessage::ProgramNumber() const {
  return StatusKind() == MidiStatusKind::ProgramChange ? data1 : -1;
}

double MidiShortMessage::PitchBendValue() const {
  if (StatusKind() != MidiStatusKind::PitchWheel) return 0.0;
  // `data2` holds the upper seven bits. Data bytes 0 and 64 make 8192, which is 0.0; 127 and 127
  // make 16383, which is about 0.9999.
  return (data2 * 128.0 + data1 - kWheelCentre) / kWheelCentre;
}

double MidiShortMessage::ControllerValue(int controller) const {
  const bool matches = StatusKind() == MidiStatusKind::ControlChange && data1 == controller;
  return matches ? data2 / 127.0 : -1.0;
}

// `normalized` must lie in 0..1, as it is not limited here. It is truncated: 0.5 becomes 63 and
// reads back as about 0.496.
void MidiShortMessage::SetControlChange(int controller, double normalized, int channel) {
  *this = {0, StatusByte(MidiStatusKind::ControlChange, channel), controller,
           Truncate(normalized * 127.0)};
}

void MidiShortMessage::SetNoteOn(int key, int velocity, int atOffset, int channel) {
  *this = {atOffset, StatusByte(MidiStatusKind::NoteOn, channel), key, velocity};
}

void MidiShortMessage::SetNoteOff(int key, int atOffset, int channel) {
  *this = {atOffset, StatusByte(MidiStatusKind::NoteOff, channel), key, 0};
}

void MidiShortMessage::SetPitchBend(double value, int channel) {
  // A value of 1 would give 16384, one more than fourteen bits hold, so it is limited to 16383 and
  // sent as 127 and 127.
  const int position =
      Truncate(Limit(kWheelCentre + std::trunc(value * kWheelCentre), 0, kWheelTop));
  *this = {0, StatusByte(MidiStatusKind::PitchWheel, channel), position & 0x7F, position >> 7};
}

const char* MidiShortMessage::StatusKindText(MidiStatusKind kind) {
  switch (kind) {
    case MidiStatusKind::None:
      return "none";
    case MidiStatusKind::NoteOff:
      return "noteoff";
    case MidiStatusKind::NoteOn:
      return "noteon";
    case MidiStatusKind::KeyPressure:
      return "aftertouch";
    case MidiStatusKind::ControlChange:
      return "controlchange";
    case MidiStatusKind::ProgramChange:
      return "programchange";
    case MidiStatusKind::ChannelPressure:
      return "channelaftertouch";
    case MidiStatusKind::PitchWheel:
      return "pitchwheel";
  }
  return "unknown";
}

}  // namespace tormo
