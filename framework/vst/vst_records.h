/*
 * Declares the plain records and function types that cross the border between host and plug-in by
 * address, with no conversion on the way. Each side finds a field by its offset, so the order,
 * width and padding of the members are the contract. AEffect carries the plug-in's entry points,
 * and the host's callback has the same signature as the plug-in's dispatcher. Events travel as a
 * VstEvents list of pointers to VstEvent headers, whose type tells which larger record each one
 * starts.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// What a VST 2 host and a plug-in exchange on 64-bit Windows, as far as Tormo takes part in it.
// The assertions at the end pin the layout: the plug-in and its test host share these
// declarations, so no test could notice a mistake in them.

namespace tormo {

struct AEffect;

using VstDispatchFunction = intptr_t (*)(AEffect* effect, int32_t opcode, int32_t index,
                                         intptr_t value, void* ptr, float opt);
using audioMasterCallback = VstDispatchFunction;

template <class Sample>
using VstProcessFunction = void (*)(AEffect* effect, Sample** inputs, Sample** outputs,
                                    int32_t frames);

/// All that a host knows of a plug-in.
struct AEffect {
  // Four bytes of padding follow, because the function pointer after it has to start at a multiple
  // of 8.
  int32_t magic;
  VstDispatchFunction dispatcher;
  /// Adds to what the outputs hold.
  VstProcessFunction<float> process;
  void (*setParameter)(AEffect* effect, int32_t index, float value);
  float (*getParameter)(AEffect* effect, int32_t index);
  int32_t numPrograms;
  int32_t numParams;
  int32_t numInputs;
  int32_t numOutputs;
  int32_t flags;
  // The flags end at byte 60, so padding moves this to 64, and its 16 bytes lead up to
  // initialDelay at 80.
  intptr_t reserved[2];
  int32_t initialDelay;
  // Fills bytes 84 to 91, which puts ioRatio at 92.
  int32_t unused[2];
  float ioRatio;
  /// The plug-in's own.
  void* object;
  /// The host's own.
  void* user;
  int32_t uniqueID;
  int32_t version;
  // Overwrites the outputs, where `process` adds to them.
  VstProcessFunction<float> processReplacing;
  VstProcessFunction<double> processDoubleReplacing;
  // Starts at byte 136 and brings the record to its 192 bytes.
  char zeros[56];
};

// The order is top, left, bottom, right in 16-bit fields, unlike the RECT of Windows, so neither
// can be cast to the other.
struct ERect {
  int16_t top, left, bottom, right;
};

/// How every kind of event starts.
struct VstEvent {
  int32_t type;
  // MakeMidiEvent stores the size of the whole event here, 32 for MIDI, not the 16 of this header.
  int32_t byteSize;
  // Counts sample frames from the start of the current block.
  int32_t deltaFrames;
  int32_t flags;
};

struct VstMidiEvent {
  // Must stay the first member: the MIDI helpers and the host go from a VstEvent to the full
  // record by a cast, which needs both to start at the same address.
  VstEvent header;
  int32_t noteLength;
  int32_t noteOffset;
  // Status byte first, then the two data bytes; vst_midi.h leaves the fourth at zero.
  uint8_t midiData[4];
  int8_t detune;
  uint8_t noteOffVelocity;
  uint8_t reserved[2];
};

// Only two pointers are declared, so a sender with more events must provide a larger block of
// memory. ForwardVstEvent needs just one.
struct VstEvents {
  int32_t numEvents;
  intptr_t reserved;
  /// Runs on for as long as `numEvents` says.
  VstEvent* events[2];
};

// The flags tell which of the optional fields hold something, so they must be tested before a
// field such as the tempo is read.
struct VstTimeInfo {
  double samplePos;
  double sampleRate;
  double nanoSeconds;
  double ppqPos;
  double tempo;
  double barStartPos;
  double cycleStartPos;
  double cycleEndPos;
  int32_t timeSigNumerator;
  int32_t timeSigDenominator;
  // Covers bytes 72 to 83, so that the flags land at 84.
  int32_t unused[3];
  int32_t flags;
};

struct VstPinProperties {
  char label[64];
  int32_t flags;
  int32_t arrangementType;
  char shortLabel[8];
  char zeros[48];
};

struct VstSpeakerArrangement {
  int32_t type;
  int32_t numChannels;
  // Eight entries of 112 bytes make 896, and the two integers before them bring the record to 904.
  char speakers[8][112];
};

struct MidiKeyName {
  int32_t thisProgramIndex;
  int32_t thisKeyNumber;
  char keyName[64];
  int32_t reserved[2];
};

// A member that is added, removed or resized shifts what comes after it and stops the build here,
// before a host could read the wrong bytes.
static_assert(sizeof(AEffect) == 192);
static_assert(offsetof(AEffect, dispatcher) == 8);
static_assert(offsetof(AEffect, process) == 16);
static_assert(offsetof(AEffect, setParameter) == 24);
static_assert(offsetof(AEffect, getParameter) == 32);
static_assert(offsetof(AEffect, numPrograms) == 40);
static_assert(offsetof(AEffect, numParams) == 44);
static_assert(offsetof(AEffect, numInputs) == 48);
static_assert(offsetof(AEffect, numOutputs) == 52);
static_assert(offsetof(AEffect, flags) == 56);
static_assert(offsetof(AEffect, initialDelay) == 80);
static_assert(offsetof(AEffect, ioRatio) == 92);
static_assert(offsetof(AEffect, object) == 96);
static_assert(offsetof(AEffect, user) == 104);
static_assert(offsetof(AEffect, uniqueID) == 112);
static_assert(offsetof(AEffect, version) == 116);
static_assert(offsetof(AEffect, processReplacing) == 120);
static_assert(offsetof(AEffect, processDoubleReplacing) == 128);
static_assert(sizeof(ERect) == 8);
static_assert(offsetof(ERect, left) == 2);
static_assert(offsetof(ERect, bottom) == 4);
static_assert(offsetof(ERect, right) == 6);
static_assert(sizeof(VstEvent) == 16);
static_assert(offsetof(VstEvent, byteSize) == 4);
static_assert(offsetof(VstEvent, deltaFrames) == 8);
static_assert(sizeof(VstMidiEvent) == 32);
static_assert(offsetof(VstMidiEvent, midiData) == 24);
static_assert(offsetof(VstMidiEvent, detune) == 28);
static_assert(offsetof(VstEvents, events) == 16);
static_assert(sizeof(VstTimeInfo) == 88);
static_assert(offsetof(VstTimeInfo, sampleRate) == 8);
static_assert(offsetof(VstTimeInfo, ppqPos) == 24);
static_assert(offsetof(VstTimeInfo, tempo) == 32);
static_assert(offsetof(VstTimeInfo, barStartPos) == 40);
static_assert(offsetof(VstTimeInfo, cycleStartPos) == 48);
static_assert(offsetof(VstTimeInfo, cycleEndPos) == 56);
static_assert(offsetof(VstTimeInfo, timeSigNumerator) == 64);
static_assert(offsetof(VstTimeInfo, timeSigDenominator) == 68);
static_assert(offsetof(VstTimeInfo, flags) == 84);
static_assert(sizeof(VstPinProperties) == 128);
static_assert(offsetof(VstPinProperties, flags) == 64);
static_assert(offsetof(VstPinProperties, shortLabel) == 72);
static_assert(sizeof(VstSpeakerArrangement) == 904);
static_assert(offsetof(VstSpeakerArrangement, numChannels) == 4);
static_assert(sizeof(MidiKeyName) == 80);
static_assert(offsetof(MidiKeyName, thisKeyNumber) == 4);
static_assert(offsetof(MidiKeyName, keyName) == 8);

}  // namespace tormo
