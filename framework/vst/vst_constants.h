#pragma once

#include <cstdint>

// The numbers of the VST 2 interface that Tormo uses.

namespace tormo {

inline constexpr int32_t kEffectMagic = 0x56737450;
inline constexpr int32_t kVstVersion = 2400;

/// What a host asks through `AEffect::dispatcher`.
enum EffectOpcode : int32_t {
  effOpen = 0,
  effClose = 1,
  effSetProgram = 2,
  effGetProgram = 3,
  effSetProgramName = 4,
  effGetProgramName = 5,
  effGetParamLabel = 6,
  effGetParamDisplay = 7,
  effGetParamName = 8,
  effSetSampleRate = 10,
  effSetBlockSize = 11,
  effMainsChanged = 12,
  effEditGetRect = 13,
  effEditOpen = 14,
  effEditClose = 15,
  effEditIdle = 19,
  effIdentify = 22,
  effGetChunk = 23,
  effSetChunk = 24,
  effProcessEvents = 25,
  effCanBeAutomated = 26,
  effString2Parameter = 27,
  effGetProgramNameIndexed = 29,
  effGetInputProperties = 33,
  effGetOutputProperties = 34,
  effGetPlugCategory = 35,
  effProcessVarIo = 41,
  effSetSpeakerArrangement = 42,
  effGetEffectName = 45,
  effGetVendorString = 47,
  effGetProductString = 48,
  effVendorSpecific = 50,
  effCanDo = 51,
  effIdle = 53,
  effGetVstVersion = 58,
  effGetMidiKeyName = 66,
  effGetSpeakerArrangement = 69,
};

/// What a plug-in asks through the host's callback.
enum HostOpcode : int32_t {
  audioMasterAutomate = 0,
  audioMasterWantMidi = 6,
  audioMasterGetTime = 7,
  audioMasterProcessEvents = 8,
  audioMasterGetProductString = 33,
  audioMasterGetVendorVersion = 34,
  audioMasterUpdateDisplay = 42,
  audioMasterBeginEdit = 43,
  audioMasterEndEdit = 44,
};

/// The bits of `AEffect::flags`.
enum EffectFlag : int32_t {
  effFlagsHasEditor = 0x1,
  effFlagsMono = 0x8,
  effFlagsCanReplacing = 0x10,
  effFlagsProgramChunks = 0x20,
  effFlagsIsSynth = 0x100,
  effFlagsCanDoubleReplacing = 0x1000,
};

/// The bits of `VstTimeInfo::flags`, which also say what a plug-in asks for.
enum TimeFlag : int32_t {
  kVstTransportPlaying = 0x2,
  kVstTransportCycleActive = 0x4,
  kVstPpqPosValid = 0x200,
  kVstTempoValid = 0x400,
  kVstBarsValid = 0x800,
  kVstCyclePosValid = 0x1000,
  kVstTimeSigValid = 0x2000,
};

/// The `VstEvent::type` of a `VstMidiEvent`.
inline constexpr int32_t kMidiEventType = 1;

/// The sizes of the host's text buffers, terminator included.
inline constexpr int kHostProgramNameSize = 24;
inline constexpr int kHostEffectNameSize = 32;
inline constexpr int kHostVendorNameSize = 64;
inline constexpr int kHostProductNameSize = 64;

}  // namespace tormo
