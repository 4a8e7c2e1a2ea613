/*
 * Lets the plug-in report parameter edits and MIDI to its host and ask the host for time, tempo
 * and identity. Requests other than time queries go through CallHost, which passes 0 as the value
 * argument. QueryHostTime calls the callback itself, because the wanted fields travel in that
 * argument. Without a callback CallHost returns 0 and a time query gives null, so each caller has
 * to cope with an absent answer.
 */
#include <cmath>

#include "framework/numeric.h"
#include "framework/version.h"
#include "framework/vst/vst_effect.h"
#include "framework/vst/vst_midi.h"

namespace tormo {
namespace {

constexpr int kAllTimeFields =
    kVstPpqPosValid | kVstTempoValid | kVstBarsValid | kVstCyclePosValid | kVstTimeSigValid;

}  // namespace

intptr_t IVstEffect::CallHost(HostOpcode opcode, int index, void* ptr, float opt) {
  const audioMasterCallback callback = GetHostCallback();
  return callback ? callback(&effect_, opcode, index, 0, ptr, opt) : 0;
}

// In the VST 2 protocol this comes before the value notifications of one gesture, and
// EndHostParamEdit closes it.
void IVstEffect::BeginHostParamEdit(int paramIndex) { CallHost(audioMasterBeginEdit, paramIndex); }

void IVstEffect::NotifyHostParamValue(int paramIndex, double normalized) {
  CallHost(audioMasterAutomate, paramIndex, nullptr, static_cast<float>(normalized));
}

void IVstEffect::EndHostParamEdit(int paramIndex) { CallHost(audioMasterEndEdit, paramIndex); }

void IVstEffect::NotifyHostProgramChange() { CallHost(audioMasterUpdateDisplay); }

const VstTimeInfo* IVstEffect::QueryHostTime(audioMasterCallback hostCallback, AEffect* effect,
                                             int filter) {
  if (!hostCallback) return nullptr;
  const auto* const time = reinterpret_cast<const VstTimeInfo*>(
      hostCallback(effect, audioMasterGetTime, 0, filter, nullptr, 0.0F));
  // One matching flag is enough, not all of them: with kAllTimeFields, a host that knows only the
  // tempo still gets its record through. A filter of 0 accepts any record that is not null.
  return time && (filter == 0 || (time->flags & filter)) ? time : nullptr;
}

int64_t IVstEffect::GetHostSamplePos() {
  const VstTimeInfo* const time = QueryHostTime(GetHostCallback(), &effect_, 0);
  // Adding 0.5 before the floor rounds to the nearest sample, also below zero: 99.6 gives 100 and
  // -0.6 gives -1.
  return time ? Truncate<int64_t>(std::floor(time->samplePos + 0.5)) : 0;
}

double IVstEffect::GetHostTempo() {
  const VstTimeInfo* const time = QueryHostTime(GetHostCallback(), &effect_, kVstTempoValid);
  return time && time->tempo >= 0.0 ? time->tempo : 0.0;
}

void IVstEffect::GetHostTimeSignature(int* numerator, int* denominator) {
  const VstTimeInfo* const time = QueryHostTime(GetHostCallback(), &effect_, kVstTimeSigValid);
  const bool isGiven = time && time->timeSigNumerator >= 0 && time->timeSigDenominator >= 0;
  *numerator = isGiven ? time->timeSigNumerator : 0;
  *denominator = isGiven ? time->timeSigDenominator : 0;
}

void IVstEffect::GetHostTimeInfo(HostTimeInfo* info) {
  const VstTimeInfo* const time = QueryHostTime(GetHostCallback(), &effect_, kAllTimeFields);
  // Without a record the caller's values stay as they were. Further down, a number whose flag or
  // range check fails also keeps its old content, while the booleans are always written.
  if (!time) return;
  const auto has = [time](TimeFlag flag) { return (time->flags & flag) != 0; };

  info->samplePosition = time->samplePos;
  info->hasQuarterNotePosition = has(kVstPpqPosValid) && std::isfinite(time->ppqPos);
  if (info->hasQuarterNotePosition) info->quarterNotePosition = time->ppqPos;
  if (has(kVstTempoValid) && IsPositiveFinite(time->tempo)) info->tempo = time->tempo;
  if (has(kVstBarsValid) && time->barStartPos >= 0.0) info->lastBarStart = time->barStartPos;
  if (has(kVstCyclePosValid) && time->cycleStartPos < time->cycleEndPos) {
    info->cycleStart = time->cycleStartPos;
    info->cycleEnd = time->cycleEndPos;
  }
  if (has(kVstTimeSigValid) && time->timeSigNumerator > 0 && time->timeSigDenominator > 0) {
    info->timeSigNumerator = time->timeSigNumerator;
    info->timeSigDenominator = time->timeSigDenominator;
  }
  info->playing = has(kVstTransportPlaying);
  info->cycleActive = has(kVstTransportCycleActive);
}

HostKind IVstEffect::IdentifyHost() {
  // The host is asked only while the base class still answers NotAsked. An empty name skips the
  // version query and counts as version 0.
  if (IEffectBase::IdentifyHost() == HostKind::NotAsked) {
    char product[256] = "";
    CallHost(audioMasterGetProductString, 0, product);
    // The host fills the buffer, so this ends the text inside it whatever was written.
    product[sizeof product - 1] = '\0';
    const int version = *product ? static_cast<int>(CallHost(audioMasterGetVendorVersion)) : 0;
    SetHost(product, DecimalToPackedVersion(version));
  }
  return IEffectBase::IdentifyHost();
}

bool IVstEffect::ForwardVstEvent(VstEvent* event) {
  // The list lives on the stack, so its address is good only until the host returns.
  VstEvents list{1, 0, {event, nullptr}};
  return CallHost(audioMasterProcessEvents, 0, &list) == 1;
}

bool IVstEffect::SendMidiMessage(const MidiShortMessage& message) {
  VstMidiEvent event = MakeMidiEvent(message);
  return ForwardVstEvent(&event.header);
}

bool IVstEffect::SendMidiMessages(std::span<const MidiShortMessage> messages) {
  bool allAccepted = true;
  // The &= does not short-circuit, so a refused message does not hold back the later ones. An
  // empty span gives true.
  for (const MidiShortMessage& message : messages) allAccepted &= SendMidiMessage(message);
  return allAccepted;
}

}  // namespace tormo
