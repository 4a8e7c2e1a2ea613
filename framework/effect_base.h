#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "framework/audio_channel.h"
#include "framework/effect_editor.h"
#include "framework/host_kind.h"
#include "framework/host_time_info.h"
#include "framework/midi_message.h"
#include "framework/parameter.h"
#include "framework/presets/preset_slot.h"
#include "framework/system/mutex.h"
#include "framework/system/thread_id.h"

namespace tormo {

/// What a plug-in declares about itself.
struct EffectDescription {
  /// How many of the parameters the host is told about; the rest are only saved with the state.
  int hostParamCount = 0;
  int paramCount = hostParamCount;
  /// The supported pairs of input and output counts, as in "1-1 2-2".
  const char* channelIOText = "0-2";
  int presetCount = 0;
  const char* effectName = "";
  const char* productName = "";
  const char* vendorName = "";
  int version = 0;
  int uniqueId = 0;
  int vendorId = 0;
  int latency = 0;
  bool doesMidi = false;
  bool usesStateChunks = false;
  bool isInstrument = false;
};

struct ChannelConfig {
  int inputs = 0;
  int outputs = 0;
};

enum class EditPhase { Begin, Value, End };

/// The part of a plug-in that knows no plug-in format: its parameters, presets, audio channels,
/// editor and lock. An adapter (`IVstEffect`) supplies the host's services; the plug-in itself
/// overrides the hooks, which are called under `PlugLock`.
class IEffectBase {
 public:
  explicit IEffectBase(const EffectDescription& description);
  virtual ~IEffectBase();

  // Hooks.

  /// After opening, loading a state, deactivation, or a new sample rate or block size.
  virtual void OnReset();
  virtual void OnActivation(bool active);
  virtual void OnParameterChanged(int paramIndex);
  /// An entry was chosen from a control's context menu; it is the value of `menuParam`.
  virtual void OnParamMenuChoice(int controlIndex, int controlParam, int menuParam, int x, int y);
  virtual void OnPresetChanged() {}
  virtual void OnEditorOpened() {}
  virtual void OnEditorClosing() {}
  /// These three pass their input through unless overridden.
  virtual void ProcessDouble(double** inputs, double** outputs, int frames);
  virtual void ProcessSingle(float** inputs, float** outputs, int frames);
  virtual void HandleMidiMessage(const MidiShortMessage& message) { SendMidiMessage(message); }
  /// `name` has room for 64 bytes.
  virtual bool GetNoteName(int key, char* name);
  virtual bool SaveState(IStateChunk* chunk);
  /// Returns the position behind the state, or -1 when it was incomplete.
  virtual int LoadState(const IStateChunk& chunk, int position);
  /// Free for a plug-in's own use; the framework never calls them.
  virtual void SpareHook() {}
  virtual void SpareHook2() {}
  virtual bool SpareQuery() { return false; }

  // The host's services. The first three are called through `ReportEdit`.

  virtual void BeginHostParamEdit(int paramIndex) = 0;
  virtual void NotifyHostParamValue(int paramIndex, double normalized) = 0;
  virtual void EndHostParamEdit(int paramIndex) = 0;
  virtual void NotifyHostProgramChange() = 0;
  virtual int64_t GetHostSamplePos() = 0;
  /// 0 when the host gives none.
  virtual double GetHostTempo() = 0;
  virtual void GetHostTimeSignature(int* numerator, int* denominator) = 0;
  virtual void GetHostTimeInfo(HostTimeInfo* info) = 0;
  virtual bool SendMidiMessage(const MidiShortMessage& message) = 0;
  virtual bool SendMidiMessages(std::span<const MidiShortMessage> messages) = 0;
  virtual HostKind IdentifyHost() { return hostKind_; }
  virtual void PrepareForHost() = 0;
  virtual void AdoptEditorSize() = 0;

  // Identity, host and editor: effect_base.cpp.

  const char* EffectNameText() const { return effectName_; }
  const char* ProductNameText() const { return productName_; }
  const char* VendorNameText() const { return vendorName_; }
  int UniqueId() const { return uniqueId_; }
  int VendorId() const { return vendorId_; }
  bool IsInstrument() const { return isInstrument_; }
  bool UsesStateChunks() const { return usesStateChunks_; }
  int GetPlugVersion(bool decimal) const;
  void GetPlugVersionText(TextBuffer* text) const;

  void SetHost(const char* productText, int packedVersion);
  int QueryHostVersion(bool decimal);
  void QueryHostVersionText(TextBuffer* text);

  /// Ignores a rate that is not a positive finite number.
  void StoreSampleRate(double sampleRate);
  double CurrentSampleRate() const { return sampleRate_; }
  /// 0 when the host gives no tempo.
  double ComputeSamplesPerBeat();
  int LatencySamples() const { return latency_; }
  virtual void SetLatencySamples(int samples) { latency_ = samples; }

  virtual void AttachEditor(std::unique_ptr<IEffectEditor> editor);
  IEffectEditor* GetEditor() const { return editor_.get(); }

  // The lock and the plug-in's life: effect_base_lock.cpp.

  /// Tells the host as soon as the calling thread has let go of `PlugLock`. A host may answer by
  /// taking a lock of its own, under which another of its threads is waiting for ours.
  void ReportEdit(EditPhase phase, int paramIndex, double normalized = 0.0);
  /// The host is done with the plug-in, which is deleted as soon as no `PlugUse` is left.
  void Close();
  /// [any thread]
  bool IsClosed() const { return isClosed_; }

  // Parameters: effect_base_params.cpp.

  int ParamCount() const { return params_.GetSize(); }
  /// Null out of range.
  IParameter* ParamByIndex(int paramIndex) const { return params_.Get(paramIndex); }
  bool IsParamVisibleToHost(int paramIndex) const;
  void SetParameterFromGUI(int paramIndex, double normalized);
  void SetParameterFromMenu(int controlIndex, int controlParam, int menuParam, double normalized,
                            int x, int y);
  void NotifyAllParamsChanged();
  void NotifyHostOfAllParams();
  virtual void RefreshParamControls();
  virtual bool SerializeParams(IStateChunk* chunk);
  /// Returns the position behind the values, or -1 when they end early; those read still apply.
  virtual int UnserializeParams(const IStateChunk& chunk, int position);

  // Preset slots: effect_base_presets.cpp.

  int PresetCount() const { return presets_.GetSize(); }
  int CurrentPresetIndex() const { return currentPreset_; }
  /// Empty out of range.
  const char* PresetNameAt(int presetIndex) const;
  void MakeUserPresetName(TextBuffer* name) const;
  bool RecallPreset(int presetIndex);
  bool RecallPresetByName(const char* name);
  /// Stores the current values in the current slot, and renames it when given a name. False
  /// when there is no memory for them.
  bool ModifyCurrentPreset(const char* name = nullptr);
  void DropUninitializedPresets();
  virtual bool SerializePresets(IStateChunk* chunk);
  virtual int UnserializePresets(const IStateChunk& chunk, int position);

  /// Each maker fills the first free slot, if there is one. In argument lists, values are ints
  /// for bool, int and enum parameters and doubles for the others. A parameter that is given no
  /// value keeps its current one.
  void FillDefaultPresets(const char* name, int count);
  void FillAllDefaultPresets();
  void MakePresetFromArguments(const char* name, ...);
  void MakePresetFromNamedParams(const char* name, int pairCount, ...);
  void MakePresetFromNormalizedValues(const char* name, const float* values, int count);
  void MakePresetFromStateChunk(const char* name, const IStateChunk& chunk);
  void MakePresetFromBlob(const char* name, const char* base64, int byteCount);

  // Program and bank files, chosen in the editor's file dialog: effect_base_files.cpp. A save
  // that fails leaves an existing file alone, and a load that fails changes nothing.

  bool SaveProgramFile(const char* defaultFileName);
  bool SaveBankFile(const char* defaultFileName);
  bool LoadProgramFile();
  bool LoadBankFile();

  // Presets as C++ text, to paste into a plug-in's constructor: effect_base_dumps.cpp.

  /// `paramIdentifiers` holds the name in code of each parameter's index.
  void DumpPresetSource(const char* filePath, const char* const* paramIdentifiers);
  void DumpPresetBlobSource(const char* filePath);

  // Audio channels: effect_base_audio.cpp. Binding walks the connected channels from `first` on
  // and gives each the next of the host's buffers; one that is missing counts as unconnected.

  int InputChannelCount() const { return inputs_.GetSize(); }
  int OutputChannelCount() const { return outputs_.GetSize(); }
  /// A negative count matches anything.
  bool LegalIO(int inputs, int outputs) const;
  int MaxBlockSize() const { return blockSize_; }
  /// Ignores a size below 1, or one for which there is no memory.
  virtual void SetMaxBlockSize(int frames);
  void ConnectInputChannels(int first, int count, bool connected);
  void ConnectOutputChannels(int first, int count, bool connected);
  bool IsInputConnected(int channel) const;
  bool IsOutputConnected(int channel) const;
  void ApplyHostChannelQuirk();
  void BindDoubleInputs(int first, int count, double** buffers);
  void BindFloatInputs(int first, int count, float** buffers, int frames);
  void BindDoubleOutputs(int first, int count, double** buffers);
  void BindFloatOutputs(int first, int count, float** buffers);
  void RunProcessDouble(int frames);
  /// Goes through `ProcessDouble` unless overridden.
  virtual void RunProcessFloat(int frames);
  void RunProcessFloatAccumulating(int frames);
  void PassThroughFloat(int frames);
  void SilenceFloatOutputs(int frames);

 protected:
  /// Whether `PlugLock`, which the caller holds, was held already when the caller took it.
  bool IsReentered() const { return lockDepth_ > 1; }

 private:
  friend class PlugLock;
  friend class PlugUse;

  struct EditReport {
    ThreadId thread;
    EditPhase phase;
    int paramIndex;
    double normalized;
  };

  void EnterLock();
  void LeaveLock();
  std::optional<EditReport> TakeOwnReport();
  void EndUse();
  void initialize(const EffectDescription& description);
  void CreateChannels(const char* channelIOText);
  void WriteFloatOutputs(int frames);
  bool StoreParamFromEditor(int paramIndex, double normalized);
  IPresetSlot* ClaimFreePresetSlot(const char* name);
  bool StoreCurrentValues(IPresetSlot* slot);
  void MakePresetFromValues(const char* name, std::span<const double> values);
  bool AskForPresetFile(TextBuffer* file, FileAction action, const char* extension);
  bool ReadPresetFile(const char* extension, IStateChunk* contents);
  bool HoldsPresets(int64_t count, const IStateChunk& chunk, int position) const;

  // Declared first, so that it outlives everything it guards.
  Mutex mutex_;
  int lockDepth_ = 0;
  RecordArray<EditReport> reports_;
  bool hasNewReports_ = false;
  /// Each `PlugUse` counts, and the host does until `Close`.
  std::atomic<int> useCount_ = 1;
  std::atomic<bool> isClosed_ = false;

  char effectName_[128];
  char productName_[128];
  char vendorName_[128];
  int uniqueId_;
  int vendorId_;
  int version_;
  bool usesStateChunks_;
  bool isInstrument_;
  int latency_;
  HostKind hostKind_ = HostKind::NotAsked;
  int hostVersion_ = 0;
  double sampleRate_ = 44100.0;
  int blockSize_ = 0;

  RecordArray<ChannelConfig> channelConfigs_;
  RecordArray<double*> inputPointers_;
  RecordArray<double*> outputPointers_;
  OwningPtrArray<OutputChannel> outputs_;
  OwningPtrArray<InputChannel> inputs_;
  OwningPtrArray<IPresetSlot> presets_;
  int currentPreset_ = 0;
  TextBuffer lastFileFolder_;
  OwningPtrArray<IParameter> params_;
  std::unique_ptr<IEffectEditor> editor_;
};

/// Holds a plug-in's one lock, which serialises all that the host and the editor do to it. A null
/// plug-in is allowed.
class PlugLock {
 public:
  explicit PlugLock(IEffectBase* plug) : plug_(plug) {
    if (plug_) plug_->EnterLock();
  }
  ~PlugLock() { Release(); }
  PlugLock(const PlugLock&) = delete;
  PlugLock& operator=(const PlugLock&) = delete;

  /// The outermost one also makes the calls that `ReportEdit` has put off.
  void Release() {
    if (plug_) std::exchange(plug_, nullptr)->LeaveLock();
  }

 private:
  IEffectBase* plug_;
};

/// Keeps a plug-in, and with it its editor, from being deleted. The host may close it from inside
/// any callback, or from another thread. A null plug-in is allowed.
class PlugUse {
 public:
  explicit PlugUse(IEffectBase* plug) : plug_(plug) {
    if (plug_) ++plug_->useCount_;
  }
  ~PlugUse() {
    if (plug_) plug_->EndUse();
  }
  PlugUse(const PlugUse&) = delete;
  PlugUse& operator=(const PlugUse&) = delete;

 private:
  IEffectBase* plug_;
};

}  // namespace tormo
