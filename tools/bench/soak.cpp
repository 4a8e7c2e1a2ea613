/*
 * Feeds the plug-in random notes, parameter values and transport changes, and after each simulated
 * hour releases the keys and checks what is left. Player owns the host and keeps the tally of
 * sounding keys from the messages that it hears; Soak calls PlayAnHour and LetGo in turn and makes
 * the results the exit code. The random numbers start from a fixed seed, so each run draws the
 * same sequence.
 */
#include <malloc.h>

#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "src/param_id.h"
#include "src/plugin_entry.h"
#include "tools/host/test_host.h"

// Plays Tormo for a simulated day, and fails when its memory grows or a note is left sounding.

namespace tormo {
namespace {

constexpr int kHours = 24;
constexpr int64_t kSamplesPerHour = int64_t{3600} * 48000;

size_t HeapBytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are not part of uordblks, so hblkhd is added.
  return heap.uordblks + heap.hblkhd;
}

class Player {
 public:
  // Room reserved ahead, which clear() keeps, so that the log's own growth is not taken for a
  // leak.
  Player() { host_.heard.reserve(1 << 20); }

  // Every second or so the chord changes, and with it a setting or the transport.
  void PlayAnHour() {
    for (const int64_t end = host_.Now() + kSamplesPerHour; host_.Now() < end;) {
      if (Below(4) == 0) ReleaseKeys();
      // Keys 36 to 83, the range that ReleaseKeys lets go. Velocity starts at 1, because in MIDI a
      // note-on with velocity 0 is a note-off.
      host_.NoteOn(36 + Below(48), 1 + Below(127), Below(512));
      host_.SetParameter(Below(2) ? Below(kHostParamCount) : Below(ParamStepKindFirst),
                         Below(101) / 100.0F);
      if (Below(50) == 0) {
        host_.transport = {.tempo = 60.0 + Below(140),
                           .position = host_.transport.position,
                           .playing = Below(5) > 0,
                           .looping = Below(3) == 0,
                           .loopEnd = 16};
        // The position carried over could lie beyond the loop's end at 16.
        if (host_.transport.looping) host_.transport.position = 0;
      }
      // From 1000 to 96999 frames, about a second on average at 48 kHz.
      Run(1000 + Below(96000));
    }
  }

  // Answers how many notes still sound once the longest possible step has had time to end.
  size_t LetGo() {
    ReleaseKeys();
    host_.SetParameter(ParamHold, 0.0F);
    // One second at a time, since Run empties the log after each call.
    for (int second = 0; second < 60; ++second) Run(48000);
    return sounding_.count();
  }

  long long NotesPlayed() const { return notesPlayed_; }

 private:
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  void ReleaseKeys() {
    for (int key = 36; key < 84; ++key) host_.NoteOff(key, 511);
    Run(512);
  }

  void Run(int frames) {
    host_.Run(frames);
    for (const TestHost::Heard& event : host_.heard) {
      const bool isNoteOn = event.message.StatusKind() == MidiStatusKind::NoteOn;
      // A negative key number would fall outside the set. There is one bit per key, so a key
      // started twice needs only one ending to count as silent.
      if (event.message.KeyNumber() >= 0) sounding_[event.message.KeyNumber()] = isNoteOn;
      notesPlayed_ += isNoteOn;
    }
    host_.heard.clear();
  }

  TestHost host_{VSTPluginMain};
  std::mt19937 random_{1};
  std::bitset<128> sounding_;
  long long notesPlayed_ = 0;
};

int Soak() {
  Player player;
  std::printf("hour  notes played  left sounding  heap bytes\n");
  size_t firstHourBytes = 0;
  bool isSound = true;
  for (int hour = 1; hour <= kHours; ++hour) {
    player.PlayAnHour();
    const size_t sounding = player.LetGo(), bytes = HeapBytesInUse();
    std::printf("%4d  %12lld  %13zu  %10zu\n", hour, player.NotesPlayed(), sounding, bytes);
    if (hour == 1) firstHourBytes = bytes;
    // The first hour is the yardstick, so memory taken once while warming up does not count as
    // growth. One bad hour fails the whole run.
    isSound = isSound && sounding == 0 && bytes <= firstHourBytes;
  }
  return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tormo

int main() { return tormo::Soak(); }
