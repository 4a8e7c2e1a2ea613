#pragma once

#include <string>
#include <vector>

#include "framework/vst/vst_effect.h"
#include "tools/host/test_host.h"

namespace tormo {

/// Records what the plug-in base asks of an editor, and answers its file dialog.
class FakeEditor : public IEffectEditor {
 public:
  int EditorWidth() const override { return 300; }
  int EditorHeight() const override { return 200; }
  void CreateDrawSurfaces() override {}
  void* OpenEditorWindow(void* parentWindow) override { return window = parentWindow; }
  void CloseEditorWindow() override { window = nullptr; }
  void AskForFile(TextBuffer* file, FileAction, TextBuffer*, const char*) override {
    file->Set(chosenFile.c_str());
  }
  void PushParamToControls(int, double value, bool) override { pushed.push_back(value); }
  void RefreshControlsFromParams() override { ++refreshes; }

  void* window = nullptr;
  std::string chosenFile;
  std::vector<double> pushed;
  int refreshes = 0;
};

/// Its first parameters are a level (-10..10, default 5), a mode ("Low", "Mid", "High") and a
/// switch; any further ones count from 1 to 1000, starting at their index. It counts its hooks.
class TestPlugin : public IVstEffect {
 public:
  enum { kLevel, kMode, kSwitch, kFirstCounter };

  TestPlugin(audioMasterCallback hostCallback, const EffectDescription& description)
      : IVstEffect(hostCallback, description) {
    ParamByIndex(kLevel)->DefineDouble("A name of just thirty-two chars.", 5, -10, 10, 0.1, "dB");
    ParamByIndex(kMode)->DefineEnum("Mode", 0, 3);
    for (const char* text : {"Low", "Mid", "High"}) {
      ParamByIndex(kMode)->AddDisplayText(ParamByIndex(kMode)->DisplayTextCount(), text);
    }
    ParamByIndex(kSwitch)->DefineBool("Switch", false);
    for (int i = kFirstCounter; i < ParamCount(); ++i)
      ParamByIndex(i)->DefineInt("Count", i, 1, 1000);
  }

  FakeEditor* AttachFakeEditor() {
    AttachEditor(std::make_unique<FakeEditor>());
    return static_cast<FakeEditor*>(GetEditor());
  }

  std::vector<double> Values() const {
    std::vector<double> values(ParamCount());
    for (int i = 0; i < ParamCount(); ++i) values[i] = ParamByIndex(i)->CurrentValue();
    return values;
  }

  void OnParameterChanged(int) override { ++changes; }
  void OnReset() override { ++resets; }

  int changes = 0;
  int resets = 0;
};

/// A test plug-in, opened in the test host.
struct HostedPlugin {
  explicit HostedPlugin(const EffectDescription& description)
      : host([&](audioMasterCallback callback) {
          return (new TestPlugin(callback, description))->GetEffect();
        }),
        plug(*static_cast<TestPlugin*>(host.Effect()->object)) {
    plug.changes = plug.resets = 0;
  }

  TestHost host;
  TestPlugin& plug;
};

inline constexpr EffectDescription kInstrument = {
    .hostParamCount = 187,
    .paramCount = 372,
    .effectName = "A test plug-in with a name too long for any host",
    .vendorName = "Vendor",
    .version = 0x10203,
    .uniqueId = 0x54657374,
    .doesMidi = true,
    .usesStateChunks = true,
    .isInstrument = true,
};

/// Three parameters and two preset slots.
constexpr EffectDescription WithPresets(bool usesStateChunks) {
  return {.hostParamCount = 3,
          .presetCount = 2,
          .version = 0x10203,
          .uniqueId = 0x54657374,
          .usesStateChunks = usesStateChunks};
}

}  // namespace tormo
