#pragma once

#include "engine/scene.h"
#include "framework/containers/ptr_array.h"

namespace tormo {

struct EngineModel;

/// The side of the keyboard that is arpeggiated.
enum class SplitSide { Off, Left, Right };

/// Runs the plug-in's one scene, and keeps the keyboard split.
class SceneManager {
 public:
  explicit SceneManager(const EngineModel& model);

  /// Null outside the list. [any thread]
  Scene* SceneAt(int index) const { return scenes_.Get(index); }

  void ProcessChunk(double position, double frames, double samplesPerBeat, bool restart,
                    int offset);

  /// Resets the scene, unless nothing has happened since the last stop.
  void Stop();
  /// A key has gone down, so there is something to stop again.
  void Wake() { stopped_ = false; }
  /// The transport has jumped.
  void Restart();
  /// Both values are samples per beat.
  void ChangeTempo(double from, double to);
  void SetBypass(bool bypass);

  SplitSide GetSplitSide() const { return splitSide_; }
  void SetSplitSide(SplitSide side) { splitSide_ = side; }
  /// The lowest key of the right side.
  int GetSplitNote() const { return splitNote_; }
  void SetSplitNote(int note) { splitNote_ = note; }
  /// Whether the split gives the key to the engine, rather than back to the host.
  bool AcceptsKey(int key) const;

  void DeleteScenes() { scenes_.EmptyViaCopy(true); }
  void DeleteScenesInPlace() { scenes_.Empty(true); }

 private:
  static constexpr int kDefaultSplitNote = 47;

  Scene* ActiveScene() const;

  OwningPtrArray<Scene> scenes_;
  bool stopped_ = false;
  SplitSide splitSide_ = SplitSide::Off;
  int splitNote_ = kDefaultSplitNote;
};

}  // namespace tormo
