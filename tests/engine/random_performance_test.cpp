// Seeded random performances.

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <random>
#include <vector>

#include "tests/engine/rig.h"
#include "tests/support/seeds.h"

namespace tormo {
namespace {

// Drives an engine with seeded random moves and checks what must hold afterwards: once the keys
// are let go nothing sounds beyond the running step, and then a new key plays alone. PlayThrough
// runs these stages in order on one Rig. The performer queues keys ahead at its own time_ and lets
// the rig catch up before it touches a setting or the transport, so that changes fall on exact
// samples. Performances without a host loop are played again in blocks of one sample, and both
// runs must give the same events.
constexpr int kDefaultSeeds = 600;
constexpr int kMoves = 120;
constexpr int kLongestBeat = 6000;
// Eight dotted whole notes, after waiting as long for the grid.
constexpr int kLongestWait = 2 * 48 * kLongestBeat;

/// Plays keys, turns every knob and moves the transport. The same seed makes the same moves.
class Performer {
 public:
  Performer(Rig& rig, int seed) : rig_(rig), arp_(rig.arp), random_(seed) {
    // The replay of a seed restarts std::rand too, so whatever draws from it gets the same numbers
    // in both runs.
    std::srand(seed);
    loops_ = OneIn(4);
    sloppy_ = OneIn(2);
    // PlayKey adds at most 24 + 3 to this, so the highest key it can start from is kKeyCount - 1.
    lowestKey_ = OneIn(2) ? 48 : Between(0, kKeyCount - 28);
    rig_.playing = !OneIn(3);
    rig_.samplesPerBeat = Between(480, 2000);
    for (int i = Between(0, 60); i > 0; --i) ChangeSetting();
  }

  bool Loops() const { return loops_; }

  void Perform() {
    for (int move = 0; move < kMoves; ++move) {
      time_ += OneIn(3) ? 0 : Between(1, OneIn(8) ? 800 : 120);
      if (!OneIn(3)) {
        PlayKey();
        continue;
      }
      rig_.RunTo(time_);
      if (OneIn(5)) {
        MoveTransport();
      } else {
        ChangeSetting();
      }
    }
    // RunTo leaves out keys at its own end sample, so one sample more delivers those played at
    // time_ before they are counted.
    rig_.RunTo(++time_);
    if (!loops_ && !sloppy_ && !arp_.IsHolding()) {
      EXPECT_EQ(rig_.model.noteEngine.GetHeldCount(), static_cast<int>(down_.count()));
    }
  }

  void LetGo() {
    for (int key = 0; key < kKeyCount; ++key) {
      if (down_[key]) rig_.Up(time_, {key});
    }
    arp_.SetHold(false);
    // The end of a loop may hold the keys back a little.
    rig_.RunTo(time_ + (loops_ ? 200 : 1));
  }

 private:
  // Both ends are included. A plain remainder gives the same numbers with every standard library,
  // which std::uniform_int_distribution does not promise.
  int Between(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
  bool OneIn(int n) { return Between(1, n) == 1; }
  template <class Enum>
  Enum UpTo(Enum last) {
    return static_cast<Enum>(Between(0, static_cast<int>(last)));
  }

  // Few keys, several of them octaves apart, so that they meet in slots and latches.
  void PlayKey() {
    int key = lowestKey_ + 12 * Between(0, 2);
    key += OneIn(3) ? 3 : 0;
    if (down_.any() && OneIn(3)) {
      while (!down_[key]) key = (key + 1) % kKeyCount;
    }
    const bool slip = sloppy_ && OneIn(8);
    // True for a key that is up without a slip and for one that is down with a slip. A slip thus
    // turns a release into a second key-down, and a press into a stray key-up.
    if (down_[key] == slip) {
      // Were a key that is down to go up at this same sample, it would count as played anew.
      if (down_[key]) ++time_;
      rig_.Down(time_, {key}, Between(1, kMaxVelocity));
      if (down_[key]) ++time_;
      down_[key] = true;
    } else {
      rig_.Up(time_, {key});
      down_[key] = false;
    }
  }

  void MoveTransport() {
    switch (Between(0, 5)) {
      case 0:
        rig_.playing = !rig_.playing;
        break;
      case 1:
        rig_.position = Between(-20000, 100000);
        if (OneIn(4)) rig_.position += 1e10;
        break;
      case 2:
        rig_.position += Between(-2100, 2100);
        break;
      case 3:
        // Apart from any seek, which a new tempo would blur by as much as the last block was long.
        rig_.RunTo(++time_);
        rig_.ChangeTempo(Between(4800, kLongestBeat * 10) / 10.0);
        rig_.RunTo(++time_);
        break;
      default:
        if (loops_) {
          // The loop is laid around the position, from at most 3000 samples before it to at least
          // one after, so it is never empty and the transport stands inside it.
          rig_.loop = {rig_.position - Between(0, 3000), rig_.position + Between(1, 3000)};
          if (OneIn(4)) rig_.loop.reset();
        } else if (sloppy_ && OneIn(3)) {
          rig_.AllNotesOff();
        }
    }
  }

  void ChangeSetting() {
    switch (Between(0, 29)) {
      case 0:
        return arp_.SetGate(Between(0, 200) / 100.0);
      case 1:
        return arp_.SetSwing(Between(0, 100) / 100.0);
      case 2:
        return arp_.SetStepRate(4.0 / (1 << Between(OneIn(4) ? 0 : 3, 7)));
      case 3:
        return arp_.SetStepRateType(UpTo(StepRateType::Dotted));
      case 4:
        return arp_.SetDirection(UpTo(ArpDirection::DownAlt));
      case 5:
        return rig_.SetSortOrder(UpTo(NoteSortOrder::Custom));
      case 6:
        return arp_.SetOctaves(Between(1, 5));
      case 7:
        return arp_.SetTranspose(Between(-12, 12));
      case 8:
        return arp_.GetVelocityTracker().SetMode(UpTo(VelocityMode::Average));
      case 9:
        return arp_.SetResetOnNewNote(OneIn(3));
      case 10:
        return arp_.Stepper().SetRestartOnWrap(OneIn(2));
      case 11:
        return arp_.SetResetOnBeat(OneIn(2));
      case 12:
        return arp_.SetResetOnBeatValue(Between(1, OneIn(2) ? 3 : 16) * 0.25);
      case 13:
        return arp_.SetPatternOn(!OneIn(4));
      case 14:
        return arp_.Stepper().SetStepCount(Between(1, kPatternStepCount));
      case 15: {
        // Drawn ahead of the call, since C++ leaves the order of two draws among its arguments
        // open, and the seed would no longer fix which comes first.
        const int position = Between(0, kCustomOrderLength - 1);
        return arp_.Stepper().SetCustomOrder(position, UpTo(CustomOrderValue::Stop));
      }
      case 16:
        arp_.GetScale().SelectScale(Between(kNoScale, kScaleCount - 1));
        arp_.GetScale().SetKey(Between(0, 11));
        return arp_.GetScale().SetMode(Between(0, 11));
      case 17:
      case 18:
      case 19:
        return arp_.SetHold(OneIn(2));
      default:
        return ChangeStep(Between(0, OneIn(3) ? kPatternStepCount - 1 : 3));
    }
  }

  void ChangeStep(int step) {
    if (OneIn(3)) arp_.SetStepOn(step, !OneIn(3));
    if (OneIn(3)) arp_.SetStepGate(step, Between(-100, 100) / 100.0);
    // Eight units at a dotted rate of 4 beats last 8 * 4 * 1.5 = 48 beats, which is where the 48
    // in kLongestWait comes from. A longer step or rate needs a longer wait.
    if (OneIn(4)) arp_.SetStepLength(step, Between(1, OneIn(2) ? 2 : 8));
    if (OneIn(4)) arp_.SetStepAccent(step, Between(-100, 100));
    if (OneIn(3)) arp_.SetStepTranspose(step, Between(-24, 24));
    if (OneIn(3)) arp_.SetStepData(step, UpTo(StepDataMode::Random));
    if (OneIn(8)) arp_.SetStepData(step, StepDataMode::Chord);
    if (OneIn(4)) arp_.SetStepDiv(step, Between(1, 8));
    if (OneIn(3)) arp_.SetStepShift(step, Between(-500, 500) / 10.0);
    if (OneIn(4)) arp_.SetStepCc(step, step % 2, Between(0, 128));
  }

  Rig& rig_;
  PatternEngine& arp_;
  std::mt19937 random_;
  bool loops_;
  bool sloppy_;  ///< repeats key-downs, sends stray key-ups and presses the panic button
  int lowestKey_;
  std::bitset<kKeyCount> down_;
  int64_t time_ = 0;
};

void ExpectSilenceByTheStepEnd(Rig& rig) {
  const int step = rig.arp.Stepper().GetCurrentStep();
  const int64_t deadline = rig.Now() + kLongestWait;
  while (rig.model.noteEngine.GetHeldCount() > 0) {
    ASSERT_EQ(rig.arp.Stepper().GetCurrentStep(), step);
    ASSERT_LT(rig.Now(), deadline);
    rig.RunBlock(256);
  }
  EXPECT_TRUE(rig.IsSilent());
}

void ExpectTheNextKeyAloneToPlay(Rig& rig) {
  rig.arp.SetPatternOn(false);
  rig.arp.SetResetOnBeat(false);
  rig.arp.SetStepRate(0.25);
  rig.arp.SetOctaves(1);
  rig.arp.SetTranspose(0);
  rig.arp.GetScale().SelectScale(kNoScale);
  rig.SetSortOrder(NoteSortOrder::LoHi);
  const auto before = std::ssize(rig.NoteOns());
  rig.Down(rig.Now(), {61});
  while (std::ssize(rig.NoteOns()) < before + 2 && rig.Now() < 2 * kLongestWait) rig.RunBlock(256);
  const std::vector<int> pitches = rig.NoteOns();
  EXPECT_GE(std::ssize(pitches), before + 2);
  EXPECT_TRUE(std::all_of(pitches.begin() + before, pitches.end(), [](int p) { return p == 61; }));
}

/// Returns whether the performance used the host's loop.
bool PlayThrough(Rig& rig, int seed) {
  Performer performer(rig, seed);
  performer.Perform();
  performer.LetGo();
  ExpectSilenceByTheStepEnd(rig);
  ExpectTheNextKeyAloneToPlay(rig);
  return performer.Loops();
}

TEST(RandomPerformance, LeavesNothingSoundingAndIsTheSameAtEveryBlockSize) {
  for (int seed = 0; seed < SeedCount(kDefaultSeeds) && !HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Rig blocks;
    // Block sizes have a generator of their own, so they take no draws from the performer and the
    // replay makes the same moves. A minstd_rand seeded with 0 starts like one seeded with 1,
    // hence the + 1.
    std::minstd_rand sizes(seed + 1);
    // The remainder is taken before the shift, so the largest block goes from 4 to 4 << 12 = 16384
    // samples.
    const int largest = 4 << seed % 13;
    blocks.nextBlockSize = [&] { return static_cast<int>(sizes() % (largest + 1)); };
    // The rig wraps its position at most once, after a block, so where it stands in a short loop
    // depends on the block size and the two runs need not agree.
    if (PlayThrough(blocks, seed)) continue;

    Rig samples(1);
    PlayThrough(samples, seed);
    EXPECT_EQ(blocks.Events(), samples.Events());
  }
}

}  // namespace
}  // namespace tormo
