#pragma once

#include "framework/effect_base.h"
#include "framework/vst/vst_constants.h"
#include "framework/vst/vst_records.h"

namespace tormo {

int32_t SpeakerArrangementForCount(int channelCount);

/// The plug-in's side of the VST 2 interface. Every call from the host holds `PlugLock` from start
/// to end, and lets no exception out.
class IVstEffect : public IEffectBase {
 public:
  IVstEffect(audioMasterCallback hostCallback, const EffectDescription& description);

  /// The record to hand to the host, which ends the object's life with `effClose`.
  AEffect* GetEffect() { return &effect_; }
  /// Null once the host has closed the plug-in.
  audioMasterCallback GetHostCallback() const { return IsClosed() ? nullptr : hostCallback_; }

  void AttachEditor(std::unique_ptr<IEffectEditor> editor) override;
  void AdoptEditorSize() override;
  void SetLatencySamples(int samples) override;
  void PrepareForHost() override;

  // Calls to the host: vst_effect_host.cpp.

  void BeginHostParamEdit(int paramIndex) override;
  void NotifyHostParamValue(int paramIndex, double normalized) override;
  void EndHostParamEdit(int paramIndex) override;
  void NotifyHostProgramChange() override;
  int64_t GetHostSamplePos() override;
  double GetHostTempo() override;
  void GetHostTimeSignature(int* numerator, int* denominator) override;
  void GetHostTimeInfo(HostTimeInfo* info) override;
  HostKind IdentifyHost() override;
  bool SendMidiMessage(const MidiShortMessage& message) override;
  bool SendMidiMessages(std::span<const MidiShortMessage> messages) override;
  bool ForwardVstEvent(VstEvent* event);
  /// With a filter, an answer that has none of its flags counts as no answer.
  static const VstTimeInfo* QueryHostTime(audioMasterCallback hostCallback, AEffect* effect,
                                          int filter);

  // The header of the saved state: vst_effect_state.cpp.

  static void BeginStateChunk(IStateChunk* chunk);
  /// Steps over the header, if there is one; without it the version is 0.
  static int ReadStateChunkVersion(const IStateChunk& chunk, int* position);

 private:
  // The entries of the effect record.
  static intptr_t VSTDispatcher(AEffect* effect, int32_t opcode, int32_t index, intptr_t value,
                                void* ptr, float opt);
  static float VSTGetParameter(AEffect* effect, int32_t index);
  static void VSTSetParameter(AEffect* effect, int32_t index, float value);
  static void ProcessCallback(AEffect* effect, float** inputs, float** outputs, int32_t frames);
  static void ProcessReplacingCallback(AEffect* effect, float** inputs, float** outputs,
                                       int32_t frames);
  static void ProcessDoubleReplacingCallback(AEffect* effect, double** inputs, double** outputs,
                                             int32_t frames);

  void initialize(int hostParamCount);
  void PublishChannelCounts();
  /// These return false for a block that cannot be processed.
  bool PrepareProcess(int frames);
  bool PrepareProcessFloat(float** inputs, float** outputs, int frames);
  bool PrepareProcessDouble(double** inputs, double** outputs, int frames);
  /// Binding gives the host's buffers to the connected channels only, but the host passes one for
  /// every output the record declares.
  template <class Sample>
  void SilenceUnboundOutputs(Sample** outputs, int frames) const;
  intptr_t CallHost(HostOpcode opcode, int index = 0, void* ptr = nullptr, float opt = 0.0F);

  // The opcodes: vst_effect_dispatcher.cpp.
  intptr_t Dispatch(int opcode, int index, intptr_t value, void* ptr, float opt);
  intptr_t DispatchProgram(int opcode, int index, intptr_t value, char* text);
  intptr_t DispatchParam(int opcode, int index, char* text);
  intptr_t DispatchEditor(int opcode, void* ptr);
  bool SetParamFromText(int paramIndex, const char* text);
  void ReceiveEvents(const VstEvents& list);
  void SetSpeakerArrangements(const VstSpeakerArrangement* input,
                              const VstSpeakerArrangement* output);
  intptr_t CanDo(const char* capability);
  int GetChunk(bool isBank, void** data);
  bool SetChunk(bool isBank, const void* data, intptr_t size);

  audioMasterCallback hostCallback_;
  bool doesMidi_;
  bool preparedForHost_ = false;
  int hostExtensionFlags_ = 0;
  AEffect effect_{};
  // The host keeps reading these after the call that handed them out.
  ERect editorRect_{};
  VstSpeakerArrangement inputArrangement_{};
  VstSpeakerArrangement outputArrangement_{};
  IStateChunk programChunk_;
  IStateChunk bankChunk_;
};

}  // namespace tormo
