#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "editor/custom_controls.h"
#include "editor/pattern_view.h"
#include "engine/engine_model.h"
#include "engine/tormo_app.h"
#include "framework/vst/vst_effect.h"
#include "src/control_registry.h"
#include "src/midi_learn_table.h"
#include "src/skin.h"
#include "src/ui_event_handler.h"

namespace tormo {

/// The wall clock's low seconds and its milliseconds.
unsigned GetTimeMs();
void SeedRandomFromTime();

/// Rounds the loop's ends to whole samples; without a loop its end is -1.
void SetTransportState(TransportState* transport, bool playing, bool loopActive, double loopStart,
                       double loopEnd);

/// The instrument: it joins the engine and the editor to the host. Everything here runs under
/// `PlugLock`, on whichever thread took it, unless tagged otherwise.
class Tormo : public IVstEffect, public ProcessorListener, public StepEditReceiver {
 public:
  static constexpr int kEditorWidth = 581;
  static constexpr int kEditorHeight = 400;

  /// Throws when the editor cannot be built. The product has no preset slots.
  explicit Tormo(audioMasterCallback hostCallback, int presetCount = 0);
  ~Tormo() override;

  // Parameters and state: tormo.cpp.

  void OnParameterChanged(int paramIndex) override;
  bool SaveState(IStateChunk* chunk) override { return SerializeParams(chunk); }
  int LoadState(const IStateChunk& chunk, int position) override {
    return UnserializeParams(chunk, position);
  }
  double GetParamValue(int paramIndex) const { return ParamByIndex(paramIndex)->CurrentValue(); }
  const char* GetParamDisplayText(int paramIndex, int value) const;
  /// Channels count from 1. `isFirst` picks CC1 rather than CC2.
  void SetMidiChannel(bool isInput, int channel);
  void SetCcNumber(bool isFirst, int controller);
  void SetSpareOption(int /*value*/) {}
  static void GetVersionText(TextBuffer* text);

  // MIDI in: tormo_midi_input.cpp.

  void HandleMidiMessage(const MidiShortMessage& message) override;

  // The audio block: tormo_transport.cpp.

  void ProcessDouble(double** inputs, double** outputs, int frames) override;
  void RunProcessFloat(int frames) override;
  void OnReset() override { lastLoopBlock_.reset(); }
  void OnActivation(bool /*active*/) override { lastLoopBlock_.reset(); }

  // MIDI out: tormo_midi_output.cpp.

  void OnNoteEvents(NoteOutputList& events, int frames) override;
  /// `value` is the controller's value + 1; 0 sends nothing.
  void SendStepCc(int value, bool isFirst, int offset);
  void SendAllNotesOff();
  /// For the start of the next block. [any thread]
  void RequestAllNotesOff() { allNotesOffRequested_ = true; }

  // MIDI learn: tormo_midi_learn.cpp.

  /// Answers whether the controller is bound to a control.
  bool HandleLearnedCc(int controller, int value);
  void SetCcMapping(int controller, int editorIndex);
  void OnParamMenuChoice(int controlIndex, int controlParam, int menuParam, int x, int y) override;

  // Keeping the editor in step: tormo_editor_actions.cpp.

  void ShowStatusText(const char* text);
  /// Switching one on switches the other's parameter off.
  void SetCcTeach(bool isFirst, bool on);
  /// `which` counts the three reset switches from 1. Only the switch changes, not its parameter.
  void SetResetOptionSwitch(int which, bool on);
  void SelectPattern(int index);
  void ShowControlGroup(int group, bool hidden);
  void UpdateStepView(int kindBase, int step, bool isSlot);
  /// These two need no lock. [editor thread]
  void SetStepParameterFromView(int kindBase, int step, double normalized, bool isSlot) override;
  void ToggleAboutBox();

  // A bank file beside the library: tormo_default_bank.cpp.

  static std::filesystem::path DefaultBankPath();
  /// Fills free preset slots from it. After a failure the presets made so far stay.
  void LoadDefaultBank();

 private:
  /// One of the two per-step controllers.
  struct StepController {
    int number;
    /// While on, the controller is sent with every block, for an instrument to learn it from.
    bool isTeaching = false;
    int teachButtonIndex = -1;
  };

  /// Where the note-on of a key went, so that its note-off can follow.
  struct KeyRoute {
    bool toEngine = false;
    bool toHost = false;
  };

  StepController& Controller(bool isFirst) { return controllers_[isFirst ? 0 : 1]; }
  IControl* StepCarrier(int kindBase, int step, bool isSlot) const;

  void HandleNoteMessage(const MidiShortMessage& message);
  bool HandleController(const MidiShortMessage& message);
  void HandleAllNotesOff(const MidiShortMessage& message);
  bool IsOnInputChannel(const MidiShortMessage& message) const;

  void RunBlock(int frames);
  void RunEngine(int frames);
  double CountPosition(const PlayedBlock& hostBlock, bool playing);
  void SendTeachSignal();
  void SendNoteOff(int pitch, int offset);

  void ReadBankProgram(std::istream& file, int64_t fileSize);

  // Building the editor: tormo_editor_assembly.cpp. The order in which controls are added is a
  // stored format, because MIDI-learn bindings are saved as editor indexes.
  void BuildEditor();
  void LoadLayout();
  void BuildPatternView();
  void BuildLearnSwitches();
  void BuildSettings();
  void BuildStepModeButtons();
  void BuildPatternControls();
  void BuildStepParams();
  void BuildPatternSlotParams();
  void BuildAboutBox();
  BitmapInfo Load(const SkinImage& image);
  template <class Control, class... Arguments>
  Control* Add(Arguments&&... arguments);
  IControl* AddTextField(int paramIndex, int layoutIndex, const FieldWell& well);
  IControl* AddSwitch(int paramIndex, int layoutIndex, const SkinImage& image);
  void AddKnob(int paramIndex, int layoutIndex, const SkinImage& image);
  IControl* AddCarrier(int paramIndex);
  void Register(IControl* control) { Register(control, control->ParamIndex()); }
  void Register(IControl* control, int key);
  void Observe(IControl* control, int groupTag, int itemTag = -1);

  EngineModel model_;
  TormoApp app_{this, &model_};
  /// While the host loops, the engine's position runs on instead of wrapping.
  std::optional<PlayedBlock> lastLoopBlock_;
  /// For a host that plays without a musical position: the last block, and where the host had it.
  std::optional<PlayedBlock> lastCountedBlock_;
  double lastHostPosition_ = 0;
  bool processingStarted_ = false;

  int midiInChannel_ = 1;
  int midiOutChannel_ = 1;
  std::array<StepController, 2> controllers_{{{0}, {1}}};
  int teachHeartbeat_ = 0;
  std::atomic<bool> allNotesOffRequested_ = false;
  std::array<std::array<KeyRoute, kKeyCount>, kMidiChannelCount> keyRoutes_{};
  /// For each pitch, the channels on which it has been started and not yet ended.
  std::array<std::bitset<kMidiChannelCount>, kKeyCount> soundingOn_{};

  MidiLearnTable learnTable_{*this};
  /// The editor index of the control that waits for a controller.
  int learnTarget_ = MidiLearnTable::kUnbound;

  std::vector<Rect> layout_;
  ControlRegistry registry_;
  std::unique_ptr<UIEventHandler> eventHandler_;
  // The plug-in base owns the editor, and the editor its controls.
  IGraphics* graphics_ = nullptr;
  PatternView* patternView_ = nullptr;
  ICustomTextControl* statusLine_ = nullptr;
  IBitmapControl* aboutBox_ = nullptr;
  ICustomTextControl* versionText_ = nullptr;
};

}  // namespace tormo
