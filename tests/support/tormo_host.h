#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "src/param_id.h"
#include "tools/host/test_host.h"

namespace tormo {

/// Tormo in the test host at 48 kHz and 120 beats per minute, where its default step is 12000
/// samples long.
class TormoHost : public TestHost {
 public:
  static constexpr int kStep = 12000;

  using TestHost::TestHost;

  void Set(int paramIndex, const std::string& text) {
    ASSERT_TRUE(TypeParameter(paramIndex, text)) << paramIndex << " = " << text;
  }
  std::string Shown(int paramIndex) { return AskText(effGetParamDisplay, paramIndex); }

  void Hold(const std::vector<int>& keys) {
    for (const int key : keys) NoteOn(key);
  }
  void Controller(int number, int value) { Send({0, 0xB0, number, value}); }

  /// Plays on and returns the pitches that started meanwhile.
  std::vector<int> PlaySteps(int steps) {
    heard.clear();
    Run(int64_t{steps} * kStep);
    std::vector<int> pitches;
    for (const Note& note : Notes()) pitches.push_back(note.pitch);
    return pitches;
  }

  /// Returns and forgets what has been heard.
  std::vector<MidiShortMessage> TakeMessages() {
    std::vector<MidiShortMessage> messages;
    for (const Heard& event : std::exchange(heard, {})) messages.push_back(event.message);
    return messages;
  }

  int SoundingCount() const {
    int count = 0;
    for (const Note& note : Notes()) count += note.length < 0;
    return count;
  }
};

using Pitches = std::vector<int>;
using Messages = std::vector<MidiShortMessage>;

inline void PrintTo(const MidiShortMessage& message, std::ostream* out) {
  *out << testing::PrintToString(
      std::tuple(message.offset, +message.status, +message.data1, +message.data2));
}

inline void PrintTo(const TestHost::Note& note, std::ostream* out) {
  *out << testing::PrintToString(
      std::tuple(note.start, note.length, note.pitch, note.velocity, note.channel));
}

}  // namespace tormo
