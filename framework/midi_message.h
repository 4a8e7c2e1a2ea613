#pragma once

#include <cstdint>

namespace tormo {

/// The upper half of a status byte.
enum class MidiStatusKind {
  None = 0,
  NoteOff = 8,
  NoteOn,
  KeyPressure,
  ControlChange,
  ProgramChange,
  ChannelPressure,
  PitchWheel,
};

/// One channel message and its place in the current audio block. Channels count from 0.
struct MidiShortMessage {
  MidiShortMessage() = default;
  MidiShortMessage(int offset, int status, int data1, int data2);

  int ChannelIndex() const { return status & 0x0F; }
  MidiStatusKind StatusKind() const;

  /// Each is -1 for a kind of message that does not carry it.
  int KeyNumber() const;
  int KeyVelocity() const;
  int ProgramNumber() const;

  /// From -1 to just below 1; 0 for other kinds of message.
  double PitchBendValue() const;
  int ControllerNumber() const { return data1; }
  /// From 0 to 1; -1 unless this is a change of that controller.
  double ControllerValue(int controller) const;

  void Reset() { *this = {}; }
  void SetControlChange(int controller, double normalized, int channel);
  void SetNoteOn(int key, int velocity, int atOffset, int channel);
  void SetNoteOff(int key, int atOffset, int channel);
  void SetPitchBend(double value, int channel);

  static const char* StatusKindText(MidiStatusKind kind);

  bool operator==(const MidiShortMessage&) const = default;

  int32_t offset = 0;
  uint8_t status = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;
};

}  // namespace tormo
