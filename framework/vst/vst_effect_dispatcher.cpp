/*
 * Carries out the opcodes that reach the plug-in through `VSTDispatcher`, which already holds the
 * lock. `Dispatch` answers the simple ones itself and passes programs, parameters and the editor
 * on to a helper for each group. What `index`, `value`, `ptr` and `opt` mean depends on the
 * opcode, so each case does its own casts and null checks. Texts are copied into the host's
 * buffers, while rectangles and speaker arrangements are handed out as addresses of members, which
 * must stay valid after the call.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "framework/containers/byte_order.h"
#include "framework/containers/fixed_text.h"
#include "framework/numeric.h"
#include "framework/vst/vst_effect.h"
#include "framework/vst/vst_midi.h"

namespace tormo {
namespace {

constexpr intptr_t kIdentity = FourCharacterCode("NvEf");
constexpr intptr_t kCategoryEffect = 1;
constexpr intptr_t kCategorySynth = 2;
constexpr int32_t kPinActive = 1;
constexpr int32_t kPinStereo = 2;

// A vendor's extension: asking for the display text of a value without setting it.
constexpr intptr_t kExtensionUnderstood = 0xBEEF;
constexpr intptr_t kExtensionSupported = 0xBEEF0000;
// These are separate bits, so that several answers of `CanDo` can be gathered in
// `hostExtensionFlags_`.
constexpr int kHostWantsExtensions = 1;
constexpr int kHostWantsConfigView = 2;

// A plain cast would keep only the low bits: with 64-bit pointers 0x100000000 would become 0, a
// valid index, where clamping gives INT_MAX.
int ToInt(intptr_t value) {
  return static_cast<int>(std::clamp<intptr_t>(value, INT_MIN, INT_MAX));
}

// The result doubles as the answer to the host: 1 when there was a buffer to write to, otherwise
// 0.
bool GiveText(char* buffer, int bufferSize, const char* text) {
  if (buffer) CopyText(buffer, bufferSize, text);
  return buffer != nullptr;
}

// The host passes the address of its own pointer, which is set to the record itself and not to a
// copy. The record must therefore outlive the call.
template <class Record>
bool GiveAddress(void* destination, Record* record) {
  if (destination) *static_cast<Record**>(destination) = record;
  return destination != nullptr;
}

bool DescribePin(void* ptr, const char* direction, int index, int channelCount) {
  if (!ptr || index < 0 || index >= channelCount) return false;
  auto& pin = *static_cast<VstPinProperties*>(ptr);
  // A pair starts at an even index that has a neighbour. Of three channels, 0 is marked stereo,
  // while 1 is the second half of that pair and 2 stands alone. The labels count from 1.
  const bool startsPair = index % 2 == 0 && index + 1 < channelCount;
  pin.flags = startsPair ? kPinActive | kPinStereo : kPinActive;
  std::snprintf(pin.label, sizeof pin.label, "%s %d", direction, index + 1);
  return true;
}

}  // namespace

intptr_t IVstEffect::Dispatch(int opcode, int index, intptr_t value, void* ptr, float opt) {
  char* const text = static_cast<char*>(ptr);
  switch (opcode) {
    case effOpen:
      PrepareForHost();
      NotifyAllParamsChanged();
      return 0;
    case effClose:
      // Only the window is closed here; `VSTDispatcher` closes the plug-in itself once this call
      // has returned.
      if (GetEditor()) GetEditor()->CloseEditorWindow();
      return 0;
    case effSetSampleRate:
      // A refused rate leaves the earlier one in force and causes no reset.
      if (!IsPositiveFinite(opt)) return 0;
      StoreSampleRate(opt);
      OnReset();
      return 0;
    case effSetBlockSize:
      if (value < 1) return 0;
      // Inside a callback a block may be using the scratch. A longer one will grow it by itself.
      if (!IsReentered()) SetMaxBlockSize(ToInt(value));
      OnReset();
      return 0;
    case effMainsChanged:
      OnActivation(value != 0);
      // The reset belongs to switching off only, and comes after `OnActivation` has been told.
      if (value == 0) OnReset();
      return 0;

    case effSetProgram:
    case effGetProgram:
    case effSetProgramName:
    case effGetProgramName:
    case effGetProgramNameIndexed:
      return DispatchProgram(opcode, index, value, text);
    case effGetParamLabel:
    case effGetParamDisplay:
    case effGetParamName:
    case effString2Parameter:
      return DispatchParam(opcode, index, text);
    case effEditGetRect:
    case effEditOpen:
    case effEditClose:
      return DispatchEditor(opcode, ptr);

    case effGetChunk:
      // Index 0 stands for the whole bank, any other for the current program; `effSetChunk`
      // follows the same rule and takes the size in bytes from `value`.
      return ptr ? GetChunk(index == 0, static_cast<void**>(ptr)) : 0;
    case effSetChunk:
      return ptr && SetChunk(index == 0, ptr, value);
    case effProcessEvents:
      if (ptr) ReceiveEvents(*static_cast<const VstEvents*>(ptr));
      return ptr != nullptr;

    case effGetInputProperties:
      return DescribePin(ptr, "Input", index, InputChannelCount());
    case effGetOutputProperties:
      return DescribePin(ptr, "Output", index, OutputChannelCount());
    case effSetSpeakerArrangement:
      // The input side travels in `value` and the output side in `ptr`, here as in the query
      // below.
      SetSpeakerArrangements(reinterpret_cast<const VstSpeakerArrangement*>(value),
                             static_cast<const VstSpeakerArrangement*>(ptr));
      return 1;
    case effGetSpeakerArrangement:
      GiveAddress(reinterpret_cast<void*>(value), &inputArrangement_);
      GiveAddress(ptr, &outputArrangement_);
      return 1;

    case effGetEffectName:
      return GiveText(text, kHostEffectNameSize, EffectNameText());
    case effGetVendorString:
      return GiveText(text, kHostVendorNameSize, VendorNameText());
    case effGetProductString:
      return GiveText(text, kHostProductNameSize, ProductNameText());
    case effIdentify:
      return kIdentity;
    case effGetVstVersion:
      return kVstVersion;
    case effGetPlugCategory:
      return IsInstrument() ? kCategorySynth : kCategoryEffect;
    case effCanBeAutomated:
      return 1;
    case effCanDo:
      return text ? CanDo(text) : 0;
    case effVendorSpecific:
      // Here `index` holds the opcode being extended, `value` the parameter's index and `opt` the
      // normalized value to show. An unknown parameter leaves the text alone but still gets the
      // answer that the extension is understood.
      if (index != effGetParamDisplay || !text) return 0;
      if (const IParameter* const param = ParamByIndex(ToInt(value))) {
        param->FormatDisplay(param->ValueFromNormalized(opt), false, text, true);
      }
      return kExtensionUnderstood;
    case effGetMidiKeyName: {
      auto* const key = static_cast<MidiKeyName*>(ptr);
      // Cleared before the lookup, so that the host finds an empty name unless `GetNoteName`
      // writes one.
      if (key) key->keyName[0] = '\0';
      return key && GetNoteName(key->thisKeyNumber, key->keyName);
    }
    default:
      return 0;
  }
}

intptr_t IVstEffect::DispatchProgram(int opcode, int index, intptr_t value, char* text) {
  switch (opcode) {
    case effSetProgram:
      // Without state chunks the current values are first written to the current preset, as
      // recalling another would otherwise lose the edits.
      if (!UsesStateChunks()) ModifyCurrentPreset();
      RecallPreset(ToInt(value));
      return 0;
    case effSetProgramName:
      if (!text) return 0;
      ModifyCurrentPreset(text);
      OnPresetChanged();
      return 0;
    case effGetProgramName:
      GiveText(text, kHostProgramNameSize, PresetNameAt(CurrentPresetIndex()));
      return 0;
    case effGetProgramNameIndexed:
      // The text is looked at only when there is a buffer, and an empty name answers 0 even though
      // it was copied.
      return GiveText(text, kHostProgramNameSize, PresetNameAt(index)) && *text != '\0';
    default:
      // Of the opcodes sent here, only `effGetProgram` gets this far.
      return CurrentPresetIndex();
  }
}

// Names, labels and displays are returned in the buffer alone, and the answer is 0 even when one
// was written. Only `effString2Parameter` reports success in its result.
intptr_t IVstEffect::DispatchParam(int opcode, int index, char* text) {
  const IParameter* const param = ParamByIndex(index);
  if (!param) return 0;
  // Without a text the host only asks whether typing a value would work.
  if (opcode == effString2Parameter) return !text || SetParamFromText(index, text);

  if (opcode == effGetParamName) GiveText(text, kParamNameSize, param->GetName());
  if (opcode == effGetParamLabel) GiveText(text, kParamTextSize, param->GetLabel());
  if (opcode == effGetParamDisplay && text) {
    param->FormatDisplay(param->CurrentValue(), false, text, true);
  }
  return 0;
}

bool IVstEffect::SetParamFromText(int paramIndex, const char* text) {
  // Dereferenced without a check because `DispatchParam` has already found a parameter at this
  // index; another caller would have to do the same.
  IParameter& param = *ParamByIndex(paramIndex);
  const std::optional<double> value = param.ParseText(text);
  if (!value || std::isnan(*value)) return false;
  // The false marks a value in the parameter's own units, whereas `VSTSetParameter` pushes a
  // normalized one with true.
  if (GetEditor()) GetEditor()->PushParamToControls(paramIndex, *value, false);
  param.SetValueClamped(*value);
  OnParameterChanged(paramIndex);
  return true;
}

intptr_t IVstEffect::DispatchEditor(int opcode, void* ptr) {
  IEffectEditor* const editor = GetEditor();
  if (!editor) return 0;
  // Answered without a window, since a host may ask for the size before it opens the editor.
  if (opcode == effEditGetRect) return GiveAddress(ptr, &editorRect_);

  if (opcode == effEditOpen) {
    if (!editor->OpenEditorWindow(ptr)) return 0;
    // The hooks run while the window exists: this one after a successful opening, and
    // `OnEditorClosing` before the window goes. A failed opening calls neither.
    OnEditorOpened();
  } else {
    OnEditorClosing();
    editor->CloseEditorWindow();
  }
  return 1;
}

void IVstEffect::ReceiveEvents(const VstEvents& list) {
  // A negative count is raised to 0, because as a span's unsigned size it would become enormous.
  for (VstEvent* event : std::span(list.events, std::max(list.numEvents, 0))) {
    if (!event) continue;
    if (event->type == kMidiEventType) {
      HandleMidiMessage(ReadMidiEvent(*event));
    } else {
      // Events other than MIDI messages are passed on towards the host.
      ForwardVstEvent(event);
    }
  }
}

void IVstEffect::SetSpeakerArrangements(const VstSpeakerArrangement* input,
                                        const VstSpeakerArrangement* output) {
  if (input) {
    // Everything is disconnected first, so that a narrower layout leaves no old channel on: going
    // from two channels to one keeps only channel 0. A side given as null keeps its connections,
    // and so does the output side below.
    ConnectInputChannels(0, InputChannelCount(), false);
    ConnectInputChannels(0, input->numChannels, true);
  }
  if (output) {
    ConnectOutputChannels(0, OutputChannelCount(), false);
    ConnectOutputChannels(0, output->numChannels, true);
  }
}

intptr_t IVstEffect::CanDo(const char* capability) {
  const std::string_view asked = capability;
  if (asked == "receiveVstTimeInfo") return 1;
  for (const char* midiCapability :
       {"sendVstEvents", "sendVstMidiEvent", "receiveVstEvents", "receiveVstMidiEvent"}) {
    // Sending and receiving are not told apart; all four questions get the same answer.
    if (asked == midiCapability) return doesMidi_;
  }

  // The host puts a vendor's name between the two halves of these.
  if (!asked.starts_with("has")) return 0;
  // A text can end in only one of the two, so a call yields 1, 2 or 0.
  const int wish = (asked.ends_with("Extensions") ? kHostWantsExtensions : 0) |
                   (asked.ends_with("ViewAsConfig") ? kHostWantsConfigView : 0);
  // Added to the earlier bits, because the host asks for each extension in a call of its own.
  hostExtensionFlags_ |= wish;
  return wish ? kExtensionSupported : 0;
}

}  // namespace tormo
