/*
 * Shows one kind of step value as bars and turns mouse positions into edits. Values come in
 * through SetStepValue and edits go out through the receiver, so a dragged bar moves only once its
 * new value is set from outside. Columns and played notes share one lock, and painting works on
 * copies taken under it. Each paint also drives the animation: it fades the light and ages the
 * played notes.
 */
#include "editor/pattern_view.h"

#include "framework/numeric.h"
#include "gui/graphics.h"

namespace tormo {
namespace {

constexpr int kColumnPitch = 25;
constexpr int kColumnWidth = 22;
constexpr ArgbColor kBarColor = {55, 255, 255, 255};

// These two are rows of the editor, not of the view.
constexpr int kLowestBarEdge = 334;
constexpr int kLengthBarTop = 336;
constexpr int kLengthBarWidth = 399;
constexpr int kLengthBarHeight = 9;

constexpr int kLowestNoteRow = 149;
constexpr double kRowsPerSemitone = 0.8425197;
constexpr int kNoteHeight = 6;

constexpr const char* kDataLabels[] = {"Play", "Off", "Prev", "1st", "Last",
                                       "Hi",   "Low", "Chrd", "Rand"};

TextBuffer LabelOf(int kindBase, const ColumnValue& step) {
  TextBuffer label;
  // A step at 0 stays blank for every kind, and so does a length at its minimum.
  if (!step.HasLabel() || (kindBase == BaseOf(StepKind::Length) && step.value == step.minimum)) {
    return label;
  }
  if (kindBase == BaseOf(StepKind::Data)) {
    const auto mode = static_cast<size_t>(Truncate(step.value));
    if (mode < std::size(kDataLabels)) label.Set(kDataLabels[mode]);
    return label;
  }

  // Controllers keep 0 for "none", and a div of 0 is one note.
  double shown = step.value;
  // A controller value of 65 is shown as 64, and a div of 2 as 3.
  if (kindBase == BaseOf(StepKind::Cc1) || kindBase == BaseOf(StepKind::Cc2)) shown -= 1.0;
  if (kindBase == BaseOf(StepKind::Div)) shown += 1.0;
  label.Format(kParamTextSize, "%d", Truncate(shown));
  return label;
}

}  // namespace

// The engine list and the light are kept as plain pointers and must outlive the view. The light
// may be null; the engine list may not.
PatternView::PatternView(IEffectBase* plug, const Rect& rect, int paramIndex,
                         const BitmapInfo& noteBitmap, const BitmapInfo& barBitmap, IControl* light,
                         const PatternEngineList* engines, BlendKind blendKind)
    : IControl(plug, rect, paramIndex, {blendKind}),
      engines_(engines),
      light_(light),
      geometry_(rect, kColumnPitch, kColumnWidth),
      noteBitmap_(noteBitmap),
      barBitmap_(barBitmap) {
  Init();
}

void PatternView::Init() {
  columns_.kindBase = BaseOf(StepKind::Length);
  columns_.steps.fill({20.0, -100.0, 100.0});
  // Room for all there can be, so that copying them under the lock never allocates.
  notesToPaint_.reserve(kPatternStepCount * kKeyCount);
}

PatternView::Columns PatternView::CopyColumns() const {
  MutexLock lock(&mutex_);
  return columns_;
}

void PatternView::SetShownKind(int kindBase) {
  MutexLock lock(&mutex_);
  // The steps still hold the previous kind's values after this, so the caller must follow up with
  // SetStepValue for each step.
  columns_.kindBase = kindBase;
}

void PatternView::SetStepValue(int kindBase, int step, double minimum, double maximum,
                               double value) {
  MutexLock lock(&mutex_);
  // The kind is compared under the lock because another thread may switch it; a late value for the
  // previous kind is then dropped instead of landing in the new kind's bars.
  if (kindBase != columns_.kindBase || step < 0 || step >= kPatternStepCount) return;
  columns_.steps[step] = {value, minimum, maximum};
}

void PatternView::UpdatePlayedNotes(const ArpNoteList* playing) {
  const PatternEngine* const engine = engines_->EngineAt(currentPattern_);
  MutexLock lock(&mutex_);
  if (playing) {
    for (const ArpNote& note : *playing) playedNotes_.MarkPlaying(note.Pitch(), note.step);
  }
  // Marking comes first, so a new note on the current step keeps its age of -1, while one on
  // another step goes straight to 0. Without an engine, -1 matches no step and all of them age.
  playedNotes_.AgeAllBut(engine ? engine->Stepper().GetCurrentStep() : -1);
}

void PatternView::ClearPlayedNotes() {
  MutexLock lock(&mutex_);
  playedNotes_.Clear();
}

void PatternView::FreePlayedNotes() {
  ClearPlayedNotes();
  // Assigning a new vector gives the memory back, which clear() would not do. Painting notes after
  // this has to allocate again.
  notesToPaint_ = std::vector<PlayedNote>();
}

void PatternView::SendEdit(int kindBase, int step, double normalized) {
  if (receiver_) receiver_->SetStepParameterFromView(kindBase, step, normalized, false);
}

void PatternView::ResetSteps() {
  // The whole loop uses one copy, so all edits go to the same kind even if the shown kind changes
  // meanwhile; SetStepValue then ignores the rest.
  const Columns columns = CopyColumns();
  for (int i = 0; i < kPatternStepCount; ++i) {
    const ColumnValue& step = columns.steps[i];
    SetStepValue(columns.kindBase, i, step.minimum, step.maximum, 0.0);
    SendEdit(columns.kindBase, i, step.NormalizedZero());
  }
}

void PatternView::MousePressed(int x, int y, const MouseModifiers& modifiers) {
  if (modifiers.right) return PromptForMenuParam(x, y);
  MouseDragged(x, y, 0, 0, modifiers);
}

void PatternView::MouseDragged(int x, int y, int, int, const MouseModifiers&) {
  const int step = geometry_.DragColumnAt(x, y);
  if (step < 0) return;
  const Columns columns = CopyColumns();
  SendEdit(columns.kindBase, step, geometry_.NormalizedValueAt(columns.steps[step], y));
}

void PatternView::MouseDoubleClicked(int x, int y, const MouseModifiers&) {
  const int step = StepAt(x, y);
  if (step < 0) return;
  const Columns columns = CopyColumns();
  // The middle of the range stands for 0 in a symmetric kind: from -100 to 100, 0.5 is 0.
  SendEdit(columns.kindBase, step, columns.steps[step].minimum < 0.0 ? 0.5 : 0.0);
}

bool PatternView::Paint(IGraphics* graphics) {
  const PatternEngine* const engine = engines_->EngineAt(currentPattern_);
  // With no engine nothing fades or ages either, since both happen further down.
  if (!engine) return false;

  FadeLight();
  PaintColumns(graphics);
  // Frame 1 stands for a length of 0, so 16 steps select frame 17.
  graphics->PaintBitmapFrame(
      barBitmap_, Rect::FromSize(rect_.left + 3, kLengthBarTop, kLengthBarWidth, kLengthBarHeight),
      engine->Stepper().GetStepCount() + 1, &blend_);
  PaintPlayedNotes(graphics);
  if (overlayShown_) {
    graphics->PaintBitmapFrame(
        overlayBitmap_, Rect::FromSize(rect_.left + 51, rect_.top + 43, 313, 109), 1, &blend_);
  }
  return true;
}

// The countdown stops at 1, so the light falls from full to 1/30 and stays there. If the exchange
// fails, `countdown` receives the value just stored by TriggerNoteLight, and the light is shown at
// full strength.
void PatternView::FadeLight() {
  int countdown = lightCountdown_;
  // A note that arrives just now wins over the fading.
  if (countdown > 1 && lightCountdown_.compare_exchange_strong(countdown, countdown - 1))
    --countdown;
  if (light_) light_->TakeValueFromPlug(static_cast<double>(countdown) / kLightFrames);
}

void PatternView::PaintColumns(IGraphics* graphics) {
  const Columns columns = CopyColumns();
  for (int i = 0; i < kPatternStepCount; ++i) {
    const ColumnValue& step = columns.steps[i];
    const int left = geometry_.Left(i);
    graphics->PaintText(&textStyle_, LabelOf(columns.kindBase, step).Get(),
                        geometry_.LabelBox(left + 1));
    Rect bar = geometry_.BarOf(step, left);
    // A minimum above 0 puts the zero line below the bar area: for 1 to 16 it lies about 7 rows
    // lower. The cut keeps such a bar off the length bar.
    bar.bottom = std::min(bar.bottom, kLowestBarEdge);
    graphics->FillRectArea(kBarColor, bar);
  }
}

void PatternView::PaintPlayedNotes(IGraphics* graphics) {
  UpdatePlayedNotes(nullptr);
  {
    MutexLock lock(&mutex_);
    // Only the copy is made under the lock; the slower drawing below runs without it.
    playedNotes_.CopyTo(&notesToPaint_);
  }
  for (const PlayedNote& note : notesToPaint_) {
    // Higher pitches lie further up: pitch 0 is at row 149, pitch 60 at 149 - 51 = 98, and pitch
    // 127 at 42.
    const int y = rect_.top + kLowestNoteRow - Truncate(std::round(note.pitch * kRowsPerSemitone));
    graphics->PaintBitmapFrame(
        noteBitmap_, Rect::FromSize(geometry_.Left(note.step), y, kColumnWidth, kNoteHeight),
        note.age, &blend_);
  }
}

}  // namespace tormo
