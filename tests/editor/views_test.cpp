/*
 * Checks the pattern view and the scene view by feeding them values and mouse events and reading
 * back the painted pixels. The fixture is also the receiver of their edits: each edit arrives in
 * SetStepParameterFromView, which writes it to the log that the tests take and compare. Painting
 * happens on a frame tick, so the helpers that read bars and labels tick first. A separate test
 * ages the played notes without any view.
 */
#include <gtest/gtest.h>

#include "editor/pattern_view.h"
#include "editor/scene_view.h"
#include "engine/engine_model.h"
#include "tests/gui/gui_rig.h"

namespace tormo {
namespace {

constexpr int kLength = BaseOf(StepKind::Length);
constexpr int kGate = BaseOf(StepKind::Gate);

// Both views sit at (0, 202) on mid grey, so that black labels and light bars can be told apart.
struct Views : testing::Test, HeadlessRig, StepEditReceiver {
  static constexpr int kTop = 202;
  static constexpr int kGrey = 100;

  Views() {
    graphics->ResizeEditor(410, 360);
    graphics->AddColorPanel({255, kGrey, kGrey, kGrey});
  }

  void SetStepParameterFromView(int kindBase, int step, double normalized, bool isSlot) override {
    char text[32];
    // The number logged is the kind's base plus the step, so an edit of gate step 1 reads as kGate
    // + 1 = 60. The trailing space keeps successive edits apart.
    std::snprintf(text, sizeof text, "%s%d=%.2f ", isSlot ? "slot" : "", kindBase + step,
                  normalized);
    log += text;
  }

  PatternView& AddPatternView() {
    IControl& light = Add<IBitmapControl>(0, 0, NumberedFrames(9, 9, 30));
    auto& view = Add<PatternView>(Rect(0, kTop, 404, 354), kNoParam, NumberedFrames(22, 6, 30),
                                  NumberedFrames(399, 10, 17), &light, &model.patternEngines);
    view.SetReceiver(this);
    view.SetCurrentPattern(0);
    return view;
  }

  static void Show(PatternView& view, int kindBase, const ColumnValue& all) {
    view.SetShownKind(kindBase);
    for (int i = 0; i < 16; ++i)
      view.SetStepValue(kindBase, i, all.minimum, all.maximum, all.value);
  }

  // The first and the last row, from the view's top, that a bar tints at `x`.
  std::pair<int, int> BarRows(int x) {
    graphics->TickFrame();
    std::pair rows(-1, -1);
    for (int y = 0; y < 134; ++y) {
      // Only pixels redder than the grey background count as bar. If there are none, both rows
      // stay -1.
      if (graphics->ReadPixelColor(x, kTop + y).r <= kGrey) continue;
      rows = {rows.first < 0 ? y : rows.first, y};
    }
    return rows;
  }

  // The stand-in font letters with black blocks five pixels wide.
  int LabelLength() {
    graphics->TickFrame();
    int dark = 0;
    for (int x = 0; x < 28; ++x) dark += graphics->ReadPixelColor(x, kTop + 25).b < kGrey;
    return dark / 5;
  }

  EngineModel model;
};

// A bar's full travel is about 110 rows, ending at row 131. Length 4 in the range 1 to 8 lies 3/7
// of the way up, about 47 rows, so its bar runs from 84 to 131. A range with both signs grows from
// the middle row, 76, upwards or downwards.
TEST_F(Views, PatternBarsAndLabelsShowTheValues) {
  PatternView& view = AddPatternView();
  const struct {
    int kindBase;
    ColumnValue column;
    std::pair<int, int> rows;
    int labelLength;
  } cases[] = {
      {kGate, {50, -100, 100}, {49, 76}, 2},
      {kGate, {-50, -100, 100}, {77, 104}, 3},
      {kGate, {0, -100, 100}, {76, 76}, 0},
      {kLength, {1, 1, 8}, {131, 131}, 0},
      {kLength, {4, 1, 8}, {84, 131}, 1},
      {BaseOf(StepKind::Data), {5, 0, 8}, {63, 131}, 2},
      {BaseOf(StepKind::Cc1), {100, 0, 128}, {45, 131}, 2},
      {BaseOf(StepKind::Div), {9, 0, 12}, {49, 131}, 2},
  };
  for (const auto& c : cases) {
    Show(view, c.kindBase, c.column);
    // A value for a kind that is not shown must leave the bars alone.
    view.SetStepValue(BaseOf(StepKind::Shift), 0, 0, 1, 1);
    EXPECT_EQ(BarRows(4), c.rows) << c.column.value;
    EXPECT_EQ(LabelLength(), c.labelLength) << c.column.value;
  }
  model.FirstPatternEngine().Stepper().SetStepCount(5);
  // Frames count from 1, so five steps show the sixth of the 17 frames.
  EXPECT_EQ(FrameAt(3, 336), 6);
}

TEST_F(Views, PatternEditsFollowTheMouse) {
  PatternView& view = AddPatternView();
  Show(view, kGate, {0, -100, 100});
  graphics->MouseDownAt(4, kTop + 16, kLeft);
  // The columns are 25 pixels apart. The points at x 26 and 404 and the one at row 142 send
  // nothing, while x 29 belongs to step 1 and x 400 to step 15.
  for (const auto& [x, y] : {std::pair{26, 50}, {29, 76}, {400, 141}, {400, 142}, {404, 50}}) {
    graphics->MouseDragTo(x, kTop + y, kLeft);
  }
  EXPECT_EQ(TakeLog(), "59=1.00 60=0.50 74=0.00 ");

  // These two double clicks on step 2 send a single edit, back to the gate's middle, 0.50.
  for (const int y : {16, 21}) graphics->MouseDoubleClickAt(54, kTop + y, kLeft);
  Show(view, kLength, {3, 1, 8});
  graphics->MouseDoubleClickAt(54, kTop + 21, kLeft);
  // Row 95 is 36 rows above the bottom of the 110, which gives 0.33.
  Click(4, kTop + 95);
  EXPECT_EQ(TakeLog(), "61=0.50 45=0.00 43=0.33 ");
}

TEST_F(Views, PlayedNotesFadeOffTheCurrentStepAndTheLightAfterANote) {
  PatternView& view = AddPatternView();
  Show(view, kLength, {1, 1, 8});
  ArpNoteList playing;
  playing.Add({.note = 120, .scaleOffset = 7, .step = 0});
  playing.Add({.note = 64, .step = 3});
  graphics->TickFrame();
  view.UpdatePlayedNotes(&playing);
  view.TriggerNoteLight();

  // Controls are numbered in the order they were added: the grey panel is 0 and the light is 1.
  const IControl& light = *graphics->ControlAt(1);
  // The note on step 3 moves on one frame per tick and is gone at the 31st, while the one on the
  // current step, 0, stays at its first frame. The light falls by 1/30 per tick but stops at 1/30.
  for (int frame = 1; frame <= 31; ++frame) {
    ASSERT_EQ(FrameAt(79, kTop + 95), frame <= 30 ? frame : kGrey);
    ASSERT_EQ(graphics->ReadPixelColor(4, kTop + 42).b, 1);
    ASSERT_DOUBLE_EQ(light.Value(), std::max(30 - frame, 1) / 30.0);
  }
  view.ClearPlayedNotes();
  EXPECT_EQ(FrameAt(4, kTop + 42), kGrey);

  view.SetCurrentPattern(PatternView::kNoPattern);
  EXPECT_EQ(FrameAt(3, 336), kGrey);
}

TEST(PlayedNotes, DoNotPileUpWhenNobodyPaints) {
  PlayedNotes notes;
  for (int i = 0; i < 100000; ++i) {
    // A note goes after about 30 agings. As every sixteenth pass spares its step, it survives
    // about 32 passes, which the bounds below enclose.
    notes.MarkPlaying(i % 127, i % 16);
    notes.AgeAllBut(i % 16);
  }
  std::vector<PlayedNote> left;
  notes.CopyTo(&left);
  EXPECT_LE(left.size(), 34);
  EXPECT_GE(left.size(), 30);
}

TEST_F(Views, TheSceneViewEditsThePatternSlots) {
  auto& view = Add<SceneView>(Rect(0, kTop, 404, 354), kNoParam, &model.sceneManager, this);
  view.SetColumnValue(kPatternSlotBase, 15, 0, 100, 50);
  // The scene view ignores a value of another kind: the bar still shows 50 of 100, row 76.
  view.SetColumnValue(kGate, 15, 0, 100, 99);
  EXPECT_EQ(BarRows(183), std::pair(76, 131));

  Click(184, kTop + 95);
  EXPECT_EQ(BarRows(183), std::pair(95, 131));
  graphics->MouseDoubleClickAt(184, kTop + 95, kLeft);
  EXPECT_EQ(TakeLog(), "slot206=0.33 slot206=0.00 ");
  view.ResetSlots();
  EXPECT_EQ(BarRows(3), std::pair(131, 131));

  model.sceneManager.ProcessChunk(0, 1, 22050, false, 0);
  EXPECT_EQ(BarRows(3).first, 0) << "the running slot is marked";
}

}  // namespace
}  // namespace tormo
