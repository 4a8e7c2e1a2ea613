#pragma once

#include <bitset>

#include "engine/note_events.h"

namespace tormo {

struct EngineModel;

/// Receives each key event at its own sample.
class NoteEngineListener {
 public:
  virtual ~NoteEngineListener() = default;

  virtual bool NoteOn(double position, int note, int velocity) = 0;
  /// `entryTime` is the offset in the block. Returns whether the key may count as up.
  virtual bool NoteOff(double position, double entryTime, int note, int velocity) = 0;
  /// Whether released keys are being kept down.
  virtual bool IsHolding() const = 0;
  virtual void OnReset() = 0;
  virtual void OnAllKeysReleased() = 0;
};

/// The engine's door on both sides: key events wait here for their sample, and generated notes for
/// being sent. A key is held from its key-down until the listener or a latch lets it go.
class NoteEngine {
 public:
  explicit NoteEngine(EngineModel& model);

  void SetListener(NoteEngineListener* listener) { listener_ = listener; }

  // Input.

  /// Queue a key event for the next block. A negative offset is due at once and one beyond the
  /// block is carried over. [any host thread, under PlugLock]
  void QueueNoteOn(int note, int velocity, int offset);
  void QueueNoteOff(int note, int offset);
  /// Forgets the key events that have not been dispatched yet.
  void DiscardQueuedInput();

  void BeginBlock(double position);
  /// Dispatches what is due, and counts the rest down by the chunk it returns: one sample after a
  /// dispatch, otherwise up to the next key event.
  int NextChunkLength(double position, double remaining);
  /// Returns whether anything was due.
  bool DispatchDueInput(double position);
  void ShiftPending(double samples);

  // Keys.

  int GetHeldCount() const { return heldCount_; }
  void SetNoteState(int note);
  void ClearNoteState(int note);

  /// False from a key going down until the next `Reset`.
  bool IsReset() const { return isReset_; }
  void Reset();
  /// Forgets every key, and the events that have not been sent.
  void AllNotesOff();
  void ReleaseAllAt(double position);

  // Output.

  /// How far the block has come. Each event moves it on, and one for an earlier offset goes out at
  /// this one instead.
  void SetChunkOffset(int offset) { chunkOffset_ = offset; }
  void AddOutputNoteOn(const NoteOutputEvent& event);
  void AddOutputNoteOff(const NoteOutputEvent& event);
  NoteOutputList& GetOutputList() { return output_; }
  void PurgeSentOutput();

 private:
  void Queue(int note, int velocity, int offset, bool on);
  void MoveToLoopEnd(NoteInputEvent& event, double position) const;
  void KeepOrderOfKey(NoteInputEvent& later, int carriedCount);
  void PutKeyUpsFirst(int dueCount);
  void DispatchKeyDown(const NoteInputEvent& event, double position);
  void DispatchKeyUp(const NoteInputEvent& event, double position);
  void ClearAllNoteStates();
  void AddOutput(NoteOutputEvent event, NoteEventKind kind);

  EngineModel& model_;
  NoteEngineListener* listener_ = nullptr;
  RecordArray<NoteInputEvent> incoming_;
  RecordArray<NoteInputEvent> pending_;  ///< earliest first
  NoteOutputList output_;
  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> pressed_;  ///< under a finger, whatever the latches do
  int heldCount_ = 0;
  bool isReset_ = true;
  int chunkOffset_ = 0;
};

}  // namespace tormo
