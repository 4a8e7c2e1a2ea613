// Songs whose tempo moves, and songs with a count-in.

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "tests/hosted/plugin_under_test.h"
#include "tests/support/seeds.h"
#include "tests/support/tormo_host.h"

namespace tormo {
namespace {

const Pitches kTriad = {60, 64, 67};

/// A note, timed in the beats that the host has played.
struct NoteInBeats {
  int pitch, velocity;
  double start, end;
  double millisecond;  ///< in beats, at the faster of the tempos of its start and its end
};

/// A pattern, and the way the transport takes through the song, both made from a seed.
class Song {
 public:
  explicit Song(int seed, bool hasTempoMap)
      : random_(seed), tempoRandom_(seed + 1), hasTempoMap_(hasTempoMap) {}

  std::vector<NoteInBeats> Play() {
    ChoosePattern();
    TestHost::Transport& transport = host_.transport;
    const bool loops = OneIn(2);
    transport.loopStart = Between(-4, 400);
    transport.loopEnd = transport.loopStart + Between(1, 5);
    transport.playing = !OneIn(8);
    transport.looping = loops && transport.playing;

    for (int take = 0; take < 2; ++take) {
      const int beat =
          loops ? transport.loopStart - Between(0, 2) : Between(-8, OneIn(2) ? 0 : 400);
      const double offBeat = OneIn(2) ? 0.12 : 0.0;
      SeekTo(beat + offBeat);
      if (take == 0) chordBeat_ = OneIn(2) ? 0.0 : 1.0 - offBeat;
      // A little past any note's beat, since a seek can only be as exact as a sample.
      PlayUntil(played_ + Between(4, 12) + 0.5002 - offBeat);
    }

    std::vector<NoteInBeats> notes;
    for (const TestHost::Note& note : host_.Notes()) {
      const auto [start, startRate] = BeatAt(note.start);
      const auto [end, endRate] = BeatAt(note.length < 0 ? host_.Now() : note.start + note.length);
      notes.push_back({note.pitch, note.velocity, start, end,
                       std::max(startRate, endRate) * sampleRate_ / 1000});
    }
    return notes;
  }

 private:
  /// The beats played up to a sample, and the beats to a sample from there.
  using Pace = std::pair<double, double>;

  int Between(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
  bool OneIn(int n) { return Between(1, n) == 1; }
  void Set(int paramIndex, int value) { host_.Set(paramIndex, std::to_string(value)); }
  void Choose(int paramIndex, std::vector<const char*> texts) {
    host_.Set(paramIndex, texts[random_() % texts.size()]);
  }

  void ChoosePattern() {
    Choose(ParamStepRate, {"1/2", "1/4", "1/8", "1/16", "1/16", "1/32"});
    Choose(ParamStepRateType, {"Normal", "Triplet", "Dotted"});
    Choose(ParamDirection, {"Up", "Down", "Up Alt"});
    Choose(ParamGate, {"-100", "-75", "-50", "-20", "0", "0", "50", "100"});
    Set(ParamResetOnBeat, OneIn(2));
    Set(ParamResetOnBeatValue, Between(1, 16));
    Set(ParamPatternSteps, Between(1, 6));
    // Whether a long step swings can be a rounding tie, at any tempo.
    const bool swings = OneIn(2);
    if (swings) Choose(ParamSwing, {"0.2", "0.5", "1"});
    for (int step = 0; step < 6; ++step) {
      if (!swings && OneIn(3)) Set(ParamStepLengthFirst + step, Between(2, 4));
      if (OneIn(3)) Set(ParamStepShiftFirst + step, 10 * Between(-5, 5));
      if (OneIn(4)) Set(ParamStepDivFirst + step, Between(1, 7));
      if (OneIn(4)) Choose(ParamStepDataFirst + step, {"First", "Previous", "Highest", "Chord"});
      Set(ParamStepAccentFirst + step, step);
    }
  }

  // With a tempo map, what came before the beat may have been played at any tempo.
  void SeekTo(double beat) {
    host_.transport.beat = beat;
    host_.transport.position = std::round(beat * host_.SamplesPerBeat());
    if (hasTempoMap_ && tempoRandom_() % 4 != 0) host_.transport.position += tempoRandom_() % 99999;
  }

  // It jumps, and from there holds, ramps up or down, or wobbles like an outside clock.
  void MoveTempo() {
    double& tempo = host_.transport.tempo;
    if (played_ == 0 || tempoRandom_() % 40 == 0) {
      tempo = 50 + tempoRandom_() % 150;
      slope_ = std::array{0.0, 0.0, 0.4, -0.4, 0.003}[tempoRandom_() % 5];
    }
    const double wobble = slope_ == 0 ? 0 : (tempoRandom_() % 101 - 50.0) / 1000;
    tempo = std::clamp(tempo + slope_ + wobble, 50.0, 200.0);
  }

  void PlayUntil(double end) {
    while (played_ < end) {
      if (hasTempoMap_) MoveTempo();
      const double samplesPerBeat = host_.SamplesPerBeat();
      const int frames =
          std::min<double>(1 + tempoRandom_() % 2048, std::ceil((end - played_) * samplesPerBeat));
      const double chordOffset = std::round((chordBeat_ - played_) * samplesPerBeat);
      if (chordOffset < frames) {
        for (const int key : kTriad) host_.NoteOn(key, 100, static_cast<int>(chordOffset));
        chordBeat_ = HUGE_VAL;
      }
      paces_[host_.Now()] = {played_, 1 / samplesPerBeat};
      host_.RunBlock(frames);
      played_ += frames / samplesPerBeat;
    }
    played_ = end;
  }

  Pace BeatAt(int64_t time) const {
    const auto& [blockStart, pace] = *std::prev(paces_.upper_bound(time));
    return {pace.first + (time - blockStart) * pace.second, pace.second};
  }

  std::mt19937 random_, tempoRandom_;
  bool hasTempoMap_;
  double sampleRate_ = OneIn(2) ? 44100 : 48000;
  TormoHost host_{PluginUnderTest(), sampleRate_};
  double slope_ = 0;
  double played_ = 0;
  double chordBeat_ = 0;
  std::map<int64_t, Pace> paces_;
};

bool IsSame(const NoteInBeats& a, const NoteInBeats& b) {
  return a.pitch == b.pitch && a.velocity == b.velocity &&
         std::max(std::abs(a.start - b.start), std::abs(a.end - b.end)) < b.millisecond;
}

// A note that waits for an overlapping one can be pushed to its own end or on to a later note's
// start. Rounding then decides which comes first, at steady tempos too.
bool IsInACollision(const NoteInBeats& note, const std::vector<NoteInBeats>& notes) {
  const auto isAt = [&](double a, double b) { return std::abs(a - b) < note.millisecond / 8; };
  return std::ranges::any_of(notes, [&](const NoteInBeats& other) {
    return isAt(other.start, note.start) &&
           (other.start != note.start || isAt(other.start, other.end));
  });
}

TEST(TempoMap, CountedInBeatsPlaysWhatASteadyTempoDoes) {
  size_t noteCount = 0;
  for (int seed = 0; seed < SeedCount(150); ++seed) {
    const std::vector<NoteInBeats> steady = Song(seed, false).Play();
    const std::vector<NoteInBeats> moving = Song(seed, true).Play();
    const auto [due, heard] = std::ranges::mismatch(steady, moving, IsSame);
    EXPECT_TRUE(due == steady.end() ? heard == moving.end() : IsInACollision(*due, steady))
        << "seed " << seed << ", note " << due - steady.begin();
    noteCount += due - steady.begin();
  }
  EXPECT_GT(noteCount, 5000);
}

TEST(TempoMap, AChangeInsideALongBlockIsNoJump) {
  for (const auto& [before, after] : {std::pair{60.0, 200.0}, {200.0, 60.0}}) {
    TormoHost host(PluginUnderTest());
    host.transport = {.tempo = before, .looping = true, .loopEnd = 2, .beat = 0};
    host.Hold(kTriad);
    host.RunBeats(2.1);
    // The block is told of the old tempo, and runs at the new one.
    const double beat = *host.transport.beat;
    host.RunBlock(4096);
    host.transport.tempo = after;
    host.transport.beat = beat + 4096 / host.SamplesPerBeat();
    host.heard.clear();
    host.RunBeats(0.5);
    EXPECT_EQ(host.Notes().at(0).pitch, 67) << before;
  }
}

TEST(TempoMap, NorIsABlockThatStartsExactlyWithTheLoop) {
  // These are samples 21654.1 and 108270.7.
  for (const double loopStart : {1.0, 5.0}) {
    TormoHost host(PluginUnderTest());
    host.transport = {.tempo = 133, .looping = true, .loopStart = loopStart, .loopEnd = 9};
    host.Hold(kTriad);
    host.transport.beat = 8;
    host.Run(static_cast<int>(host.SamplesPerBeat()));
    host.transport.beat = loopStart;
    EXPECT_EQ(host.PlaySteps(1).at(0), 67) << loopStart;
  }
}

TEST(TempoMap, WithoutAMusicalPositionTheStepsAreStillEven) {
  TormoHost host(PluginUnderTest());
  host.transport = {.position = 4800000, .reportsBeat = false};
  host.Hold(kTriad);
  host.Run(18000);
  host.transport.tempo = 100;
  host.Run(22000);
  EXPECT_EQ(host.Notes(), (std::vector<TestHost::Note>{{0, 12000, 60, 100, 0},
                                                       {12000, 13200, 64, 100, 0},
                                                       {25200, 14400, 67, 100, 0},
                                                       {39600, -1, 60, 100, 0}}));
}

TEST(CountIn, PlaysLikeAnyOtherBar) {
  for (const bool reportsBeat : {true, false}) {
    const auto playFrom = [reportsBeat](double beat) {
      TormoHost host(PluginUnderTest());
      host.transport = {.position = beat * 24000,
                        .looping = true,
                        .loopStart = beat,
                        .loopEnd = beat + 2,
                        .reportsBeat = reportsBeat};
      host.Hold(kTriad);
      // From beat -4, the position that runs on through the loop comes to -1 here.
      host.Run(95999);
      host.RunBeats(4);
      return host.Notes();
    };
    for (const double beat : {-4.0, -1.0}) EXPECT_EQ(playFrom(beat), playFrom(8)) << beat;
  }
}

}  // namespace
}  // namespace tormo
