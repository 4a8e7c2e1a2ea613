/*
 * Fills in the `AEffect` record through which a host drives the plug-in, and implements the
 * record's callbacks. Each callback goes through `Serve`, which finds the object behind the
 * record, takes the lock, turns away a closed plug-in and answers 0 after an exception. The audio
 * callbacks then check the block length, bind the host's buffers and run the processing. The
 * record repeats state that the base class also keeps, so a change of latency, channel counts or
 * editor has to reach both.
 */
#include "framework/vst/vst_effect.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "framework/numeric.h"
#include "framework/system/diagnostics.h"

namespace tormo {
namespace {

constexpr int kInitialBlockSize = 1024;

// The cast from `void*` is valid because `initialize` stores `this` as exactly this type; storing
// a pointer to a base instead would break it.
IVstEffect* PlugOf(const AEffect* effect) {
  return effect ? static_cast<IVstEffect*>(effect->object) : nullptr;
}

// Runs one call from the host. Without an open plug-in, or after an exception, the answer is 0.
template <class Call, class Result = std::invoke_result_t<Call, IVstEffect&>>
Result Serve(const AEffect* effect, Call call) noexcept {
  IVstEffect* const plug = PlugOf(effect);
  if (!plug) return Result();
  // Declared before the lock, so it ends only after the lock has been released.
  const PlugUse use(plug);
  try {
    PlugLock lock(plug);
    // Whether the plug-in is closed is asked with the lock held, since it may have changed while
    // this call waited.
    return plug->IsClosed() ? Result() : call(*plug);
  } catch (...) {
    return Result();
  }
}

}  // namespace

// Counts of 0, 1 and 2 give -1, 0 and 1; any other count, such as 6 or a negative one, gives -2.
int32_t SpeakerArrangementForCount(int channelCount) {
  constexpr int32_t kEmpty = -1, kMono = 0, kStereo = 1, kUserDefined = -2;
  constexpr int32_t kByCount[] = {kEmpty, kMono, kStereo};
  return channelCount >= 0 && channelCount <= 2 ? kByCount[channelCount] : kUserDefined;
}

IVstEffect::IVstEffect(audioMasterCallback hostCallback, const EffectDescription& description)
    : IEffectBase(description), hostCallback_(hostCallback), doesMidi_(description.doesMidi) {
  initialize(description.hostParamCount);
}

void IVstEffect::initialize(int hostParamCount) {
  effect_.magic = kEffectMagic;
  effect_.object = this;
  effect_.dispatcher = VSTDispatcher;
  effect_.getParameter = VSTGetParameter;
  effect_.setParameter = VSTSetParameter;
  effect_.process = ProcessCallback;
  effect_.processReplacing = ProcessReplacingCallback;
  effect_.processDoubleReplacing = ProcessDoubleReplacingCallback;
  effect_.numPrograms = PresetCount();
  effect_.numParams = hostParamCount;
  effect_.initialDelay = LatencySamples();
  effect_.ioRatio = 1.0F;
  effect_.uniqueID = UniqueId();
  effect_.version = GetPlugVersion(true);

  // This assignment starts the flags afresh, and the lines below only add bits. The editor's bit
  // follows in `AttachEditor`, which therefore has to run after construction.
  effect_.flags = effFlagsCanReplacing | effFlagsCanDoubleReplacing;
  if (UsesStateChunks()) effect_.flags |= effFlagsProgramChunks;
  if (LegalIO(1, -1)) effect_.flags |= effFlagsMono;
  if (IsInstrument()) effect_.flags |= effFlagsIsSynth;

  inputArrangement_.type = SpeakerArrangementForCount(InputChannelCount());
  outputArrangement_.type = SpeakerArrangementForCount(OutputChannelCount());
  PublishChannelCounts();
  ConnectInputChannels(0, InputChannelCount(), true);
  ConnectOutputChannels(0, OutputChannelCount(), true);
  IEffectBase::SetMaxBlockSize(kInitialBlockSize);
}

// The record and the arrangements take their counts from the same source here, so that a host
// reading either sees the same number. The arrangement types are left as they are.
void IVstEffect::PublishChannelCounts() {
  effect_.numInputs = inputArrangement_.numChannels = InputChannelCount();
  effect_.numOutputs = outputArrangement_.numChannels = OutputChannelCount();
}

void IVstEffect::AttachEditor(std::unique_ptr<IEffectEditor> editor) {
  if (!editor) return;
  IEffectBase::AttachEditor(std::move(editor));
  effect_.flags |= effFlagsHasEditor;
  AdoptEditorSize();
}

void IVstEffect::AdoptEditorSize() {
  const IEffectEditor* const editor = GetEditor();
  if (!editor) return;
  // The rectangle runs top, left, bottom, right, so the height comes before the width. Its fields
  // are 16 bits wide.
  editorRect_ = {0, 0, static_cast<int16_t>(editor->EditorHeight()),
                 static_cast<int16_t>(editor->EditorWidth())};
}

void IVstEffect::SetLatencySamples(int samples) {
  effect_.initialDelay = samples;
  IEffectBase::SetLatencySamples(samples);
}

void IVstEffect::PrepareForHost() {
  // The flag is set by the first call, so a host that opens the plug-in twice does not have the
  // quirk applied twice.
  if (std::exchange(preparedForHost_, true)) return;
  if (HasChannelQuirk(IdentifyHost())) ApplyHostChannelQuirk();
  // Published last, to pick up any counts that the quirk has changed.
  PublishChannelCounts();
}

intptr_t IVstEffect::VSTDispatcher(AEffect* effect, int32_t opcode, int32_t index, intptr_t value,
                                   void* ptr, float opt) {
  Trace("IVstEffect::VSTDispatcher", __LINE__, "%d:%d", opcode, index);
  // Null for every opcode but `effClose`, which makes both the use below and the final `Close`
  // apply to closing alone.
  IVstEffect* const closing = opcode == effClose ? PlugOf(effect) : nullptr;
  // Spans the dispatch and the `Close` after it, whereas the use inside `Serve` ends with the
  // dispatch.
  const PlugUse use(closing);
  const intptr_t result = Serve(
      effect, [&](IVstEffect& plug) { return plug.Dispatch(opcode, index, value, ptr, opt); });
  // Only now, because the host has just been told of the end of any open gesture.
  if (closing) closing->Close();
  return result;
}

// An unknown index reads as 0, the same answer as from a closed plug-in.
float IVstEffect::VSTGetParameter(AEffect* effect, int32_t index) {
  return Serve(effect, [&](IVstEffect& plug) {
    const IParameter* const param = plug.ParamByIndex(index);
    return param ? static_cast<float>(param->NormalizedValue()) : 0.0F;
  });
}

void IVstEffect::VSTSetParameter(AEffect* effect, int32_t index, float value) {
  Trace("IVstEffect::VSTSetParameter", __LINE__, "%d:%f", index, value);
  Serve(effect, [&](IVstEffect& plug) {
    IParameter* const param = plug.ParamByIndex(index);
    // NaN has to be refused before the limiting, since comparisons with it are false and cannot
    // bring it into range.
    if (!param || std::isnan(value)) return;
    const double normalized = Limit(value, 0.0, 1.0);
    // The value is stored before `OnParameterChanged` runs, so that the handler finds the new
    // value in the parameter. A host value of 1.5 reaches both the controls and the parameter as
    // 1.
    if (plug.GetEditor()) plug.GetEditor()->PushParamToControls(index, normalized, true);
    param->SetFromNormalized(normalized);
    plug.OnParameterChanged(index);
  });
}

bool IVstEffect::PrepareProcess(int frames) {
  if (doesMidi_) CallHost(audioMasterWantMidi);
  // Some hosts exceed the block size they announced.
  if (frames > MaxBlockSize()) SetMaxBlockSize(frames);
  // Asked again after the attempt to grow. With 512 announced and 600 frames sent, the block is
  // processed only if the maximum has become at least 600. A negative length is refused, and an
  // empty block passes.
  return frames >= 0 && frames <= MaxBlockSize();
}

bool IVstEffect::PrepareProcessFloat(float** inputs, float** outputs, int frames) {
  if (!PrepareProcess(frames)) return false;
  BindFloatInputs(0, InputChannelCount(), inputs, frames);
  BindFloatOutputs(0, OutputChannelCount(), outputs);
  return true;
}

bool IVstEffect::PrepareProcessDouble(double** inputs, double** outputs, int frames) {
  if (!PrepareProcess(frames)) return false;
  BindDoubleInputs(0, InputChannelCount(), inputs);
  BindDoubleOutputs(0, OutputChannelCount(), outputs);
  return true;
}

// Clears the host's buffers behind the bound ones: with four outputs declared and two connected,
// buffers 2 and 3 are filled with zeros. Counting is enough because channels are connected from 0
// upwards. `frames` must have passed `PrepareProcess`, so it is not negative here.
template <class Sample>
void IVstEffect::SilenceUnboundOutputs(Sample** outputs, int frames) const {
  if (!outputs) return;
  int bound = 0;
  for (int i = 0; i < OutputChannelCount(); ++i) bound += IsOutputConnected(i) ? 1 : 0;
  for (int i = bound; i < effect_.numOutputs; ++i) {
    if (outputs[i]) std::fill_n(outputs[i], frames, Sample{0});
  }
}

// This entry adds to what the outputs already hold, so buffers without a channel need no clearing,
// unlike in the two replacing entries.
void IVstEffect::ProcessCallback(AEffect* effect, float** inputs, float** outputs, int32_t frames) {
  Serve(effect, [&](IVstEffect& plug) {
    if (plug.PrepareProcessFloat(inputs, outputs, frames)) plug.RunProcessFloatAccumulating(frames);
  });
}

void IVstEffect::ProcessReplacingCallback(AEffect* effect, float** inputs, float** outputs,
                                          int32_t frames) {
  Serve(effect, [&](IVstEffect& plug) {
    if (!plug.PrepareProcessFloat(inputs, outputs, frames)) return;
    // Clearing follows the processing and is skipped along with it: when the block is refused, the
    // host's buffers stay untouched.
    plug.RunProcessFloat(frames);
    plug.SilenceUnboundOutputs(outputs, frames);
  });
}

void IVstEffect::ProcessDoubleReplacingCallback(AEffect* effect, double** inputs, double** outputs,
                                                int32_t frames) {
  Serve(effect, [&](IVstEffect& plug) {
    if (!plug.PrepareProcessDouble(inputs, outputs, frames)) return;
    plug.RunProcessDouble(frames);
    plug.SilenceUnboundOutputs(outputs, frames);
  });
}

}  // namespace tormo
