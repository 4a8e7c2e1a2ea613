/*
 * Converts between the framework's short MIDI messages and VST event records, carrying over the
 * frame offset and three data bytes.
 */
#pragma once

#include "framework/midi_message.h"
#include "framework/vst/vst_constants.h"
#include "framework/vst/vst_records.h"

namespace tormo {

inline VstMidiEvent MakeMidiEvent(const MidiShortMessage& message) {
  // The braces zero whatever is not set below, such as the fourth data byte and the note length.
  VstMidiEvent event{};
  event.header = {kMidiEventType, sizeof event, message.offset, 0};
  event.midiData[0] = message.status;
  event.midiData[1] = message.data1;
  event.midiData[2] = message.data2;
  return event;
}

/// `event` must be of the type `kMidiEventType`.
inline MidiShortMessage ReadMidiEvent(const VstEvent& event) {
  const uint8_t* const bytes = reinterpret_cast<const VstMidiEvent&>(event).midiData;
  return {event.deltaFrames, bytes[0], bytes[1], bytes[2]};
}

}  // namespace tormo
