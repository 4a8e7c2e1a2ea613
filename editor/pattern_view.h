#pragma once

#include <atomic>
#include <vector>

#include "editor/played_notes.h"
#include "editor/step_columns.h"
#include "editor/step_kind.h"
#include "engine/pattern_engine_list.h"
#include "engine/pattern_view_notifier.h"
#include "gui/control.h"

namespace tormo {

/// The step editor: one kind of step value as 16 bars to draw on, with the pattern's length and the
/// notes being played. It also fades the incoming-note light.
///
/// It holds no parameters: the plug-in copies values in and takes edits out. Its lock is held only
/// to copy, so the audio thread never waits for a paint.
class PatternView : public IControl, public PlayedNotesView {
 public:
  static constexpr int kNoPattern = -1;

  PatternView(IEffectBase* plug, const Rect& rect, int paramIndex, const BitmapInfo& noteBitmap,
              const BitmapInfo& barBitmap, IControl* light, const PatternEngineList* engines,
              BlendKind blendKind = BlendKind::AlphaOver);

  StepEditReceiver* GetReceiver() const { return receiver_; }
  void SetReceiver(StepEditReceiver* receiver) { receiver_ = receiver; }
  void SetOverlayBitmap(const BitmapInfo& bitmap) { overlayBitmap_ = bitmap; }
  void SetOverlayShown(bool shown) { overlayShown_ = shown; }

  // [any thread]

  int CurrentPattern() const { return currentPattern_; }
  void SetCurrentPattern(int index) { currentPattern_ = index; }
  /// The base of the `StepKind` that is shown.
  int ShownKind() const { return CopyColumns().kindBase; }
  void SetShownKind(int kindBase);
  /// Kept only for the kind that is shown.
  void SetStepValue(int kindBase, int step, double minimum, double maximum, double value);
  void TriggerNoteLight() { lightCountdown_ = kLightFrames; }
  /// Marks the notes in the list, if there is one, and ages those of the other steps.
  void UpdatePlayedNotes(const ArpNoteList* playing) override;
  void ClearPlayedNotes() override;

  // [editor thread]

  void FreePlayedNotes();
  /// -1 outside the columns.
  int StepAt(int x, int y) const { return geometry_.ColumnAt(x, y); }
  /// Sets every step of the shown kind to 0, or as near to it as it goes.
  void ResetSteps();

  void MousePressed(int x, int y, const MouseModifiers& modifiers) override;
  void MouseDragged(int x, int y, int dX, int dY, const MouseModifiers& modifiers) override;
  void MouseDoubleClicked(int x, int y, const MouseModifiers& modifiers) override;
  bool NeedsRedraw() override { return true; }
  bool Paint(IGraphics* graphics) override;

 private:
  static constexpr int kLightFrames = 30;

  struct Columns {
    int kindBase;
    ColumnValues steps;
  };

  void Init();
  Columns CopyColumns() const;
  void SendEdit(int kindBase, int step, double normalized);
  void FadeLight();
  void PaintColumns(IGraphics* graphics);
  void PaintPlayedNotes(IGraphics* graphics);

  const PatternEngineList* engines_;
  IControl* light_;
  StepEditReceiver* receiver_ = nullptr;
  StepColumns geometry_;
  BitmapInfo noteBitmap_;
  BitmapInfo barBitmap_;
  BitmapInfo overlayBitmap_;
  bool overlayShown_ = false;
  std::vector<PlayedNote> notesToPaint_;

  std::atomic<int> currentPattern_ = kNoPattern;
  std::atomic<int> lightCountdown_ = 1;

  mutable Mutex mutex_;
  Columns columns_{};
  PlayedNotes playedNotes_;
};

}  // namespace tormo
