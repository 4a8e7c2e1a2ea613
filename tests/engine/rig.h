#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/engine_model.h"
#include "engine/tormo_app.h"

namespace tormo {

enum Key { C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, C5 = 72, E5 = 76, C6 = 84 };

struct HeardEvent {
  int64_t time;
  bool on;
  int pitch, velocity, cc1, cc2;
  bool operator==(const HeardEvent&) const = default;
};

struct HeardNote {
  static constexpr int64_t kSounding = -1;

  int pitch;
  int64_t start;
  int64_t end = kSounding;
  bool operator==(const HeardNote&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HeardEvent& event);
std::ostream& operator<<(std::ostream& out, const HeardNote& note);

/// An engine in a make-believe host. Its times count the samples processed, whatever the transport
/// does. It starts out playing from position 0, with no scale and steps of 1000 samples, and fails
/// the test when an event is out of range or out of order.
class Rig : private ProcessorListener {
 public:
  struct Loop {
    double start, end;
  };

  explicit Rig(int blockSize = 512);

  /// Keys are to be given in time order, and are delivered with the block they fall into.
  void Down(int64_t time, std::initializer_list<int> keys, int velocity = 100);
  void Up(int64_t time, std::initializer_list<int> keys);

  /// A block ends at `time`, so that settings and the transport can change there.
  void RunTo(int64_t time);
  void RunBlock(int frames);
  /// The transport keeps its place in the music.
  void ChangeTempo(double newSamplesPerBeat);
  void AllNotesOff();
  void SetSortOrder(NoteSortOrder order);

  int64_t Now() const { return now_; }
  const std::vector<HeardEvent>& Events() const { return events_; }
  /// Each note-on, with the first note-off of its pitch that follows.
  std::vector<HeardNote> Notes() const;
  /// One field of each note-on.
  std::vector<int> NoteOns(int HeardEvent::*field = &HeardEvent::pitch) const;
  bool IsSilent() const { return sounding_.none(); }

  EngineModel model;
  TormoApp app{this, &model};
  PatternEngine& arp = model.FirstPatternEngine();

  std::function<int()> nextBlockSize;
  double samplesPerBeat = 4000;
  double position = 0;
  bool playing = true;
  std::optional<Loop> loop;

 private:
  struct KeyEvent {
    int64_t time;
    int key, velocity;
  };

  void DeliverKeys(int frames);
  void OnNoteEvents(NoteOutputList& events, int frames) override;

  std::vector<KeyEvent> keys_;
  size_t nextKey_ = 0;
  std::vector<HeardEvent> events_;
  std::bitset<kKeyCount> sounding_;
  int64_t now_ = 0;
  int frames_ = 0;
  std::optional<double> inLoopPosition_;
};

/// What is played, and the notes that must be heard by the time `until`.
struct Piece {
  const char* name;
  void (*play)(Rig&);
  int64_t until;
  std::vector<HeardNote> heard;
};

/// Plays each piece at several block sizes.
void ExpectHeard(std::initializer_list<Piece> pieces);

}  // namespace tormo
