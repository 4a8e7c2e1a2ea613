#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/midi_message.h"
#include "framework/vst/vst_constants.h"
#include "framework/vst/vst_records.h"

namespace tormo {

/// The small stand-in for a music host that the tests, the demo and the benchmarks share. It runs
/// one plug-in, gives it a transport, MIDI and audio blocks, and records what comes back.
///
/// One thread plays (transport, `Send`, `Run`, `heard`); any may use the other calls.
class TestHost {
 public:
  using Entry = std::function<AEffect*(audioMasterCallback)>;
  enum class Callback { Float, Double, Accumulating };

  struct Transport {
    double tempo = 120.0;
    /// In samples.
    double position = 0.0;
    bool playing = true;
    bool looping = false;
    /// In beats.
    double loopStart = 0.0;
    double loopEnd = 0.0;
    /// The musical position in a song whose tempo moves. Without it, it is `position` at `tempo`.
    std::optional<double> beat = std::nullopt;
    bool reportsBeat = true;
  };

  /// A message from the plug-in. Times count the samples processed, whatever the transport did.
  struct Heard {
    int64_t time;
    MidiShortMessage message;
    bool operator==(const Heard&) const = default;
  };

  /// A note from the plug-in; its length is -1 while it sounds.
  struct Note {
    int64_t start;
    int64_t length;
    int pitch;
    int velocity;
    int channel;
    bool operator==(const Note&) const = default;
  };

  /// The begin, a value or the end of a parameter edit.
  struct Edit {
    HostOpcode opcode;
    int param;
    float value;
  };

  /// Creates and opens the plug-in and switches it on. Throws when `entry` gives none.
  explicit TestHost(const Entry& entry, double sampleRate = 48000.0, int blockSize = 512);
  ~TestHost() { Close(); }
  void Close();

  AEffect* Effect() const { return effect_; }
  intptr_t Dispatch(int opcode, int index = 0, intptr_t value = 0, void* ptr = nullptr,
                    float opt = 0.0F);
  /// The text with which the plug-in answers an opcode.
  std::string AskText(int opcode, int index = 0);

  void SetParameter(int index, float value) { effect_->setParameter(effect_, index, value); }
  float GetParameter(int index) const { return effect_->getParameter(effect_, index); }
  /// Sets a parameter as a user would type it, such as "1/16".
  bool TypeParameter(int index, std::string text);
  std::vector<uint8_t> SaveState(bool bank = false);
  bool LoadState(std::vector<uint8_t> state, bool bank = false);

  /// Delivers a message for the next block.
  void Send(const MidiShortMessage& message);
  void NoteOn(int key, int velocity = 100, int offset = 0) { Send({offset, 0x90, key, velocity}); }
  void NoteOff(int key, int offset = 0) { Send({offset, 0x80, key, 0}); }

  /// Processes one block of any length and moves the transport on.
  void RunBlock(int frames);
  /// Processes blocks of the announced size, and a shorter last one if need be.
  void Run(int64_t frames);
  void RunBeats(double beats);

  double SamplesPerBeat() const { return sampleRate_ * 60.0 / transport.tempo; }
  int64_t Now() const { return now_; }
  /// Whether the last block left both outputs silent; they are filled with ones before it.
  bool IsOutputSilent() const;
  /// The notes among `heard`, in the order they started.
  std::vector<Note> Notes() const;
  std::vector<Edit> TakeEdits();

  Transport transport;
  Callback callback = Callback::Float;
  /// Off for long runs: nothing is recorded, and the outputs are not filled.
  bool recording = true;
  std::vector<Heard> heard;
  /// Runs inside each call from the plug-in, once that has been recorded.
  std::function<void(HostOpcode)> duringCallback;

 private:
  static intptr_t HostCallback(AEffect* effect, int32_t opcode, int32_t index, intptr_t value,
                               void* ptr, float opt);
  intptr_t Answer(HostOpcode opcode, int index, void* ptr, float opt);
  const VstTimeInfo* TimeInfo();
  void Record(const VstEvents& list);
  void AdvanceTransport(int frames);

  double sampleRate_;
  int blockSize_;
  AEffect* effect_;
  int64_t now_ = 0;
  VstTimeInfo timeInfo_{};
  std::vector<float> floats_;
  std::vector<double> doubles_;
  std::mutex editsMutex_;
  std::vector<Edit> edits_;
};

}  // namespace tormo
