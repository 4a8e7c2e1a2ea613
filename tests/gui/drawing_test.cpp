/*
 * Draws on a black surface of 200 by 100 pixels without a window and reads the pixels back, singly
 * or as a text picture of the top left corner. TickFrame repaints what is dirty, while RepaintArea
 * repaints a given area and leaves later drawing clipped to it, which some tests rely on. The Rect
 * and bitmap store tests need no editor.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "gui/area_controls.h"
#include "gui/resource_stores.h"
#include "tests/gui/gui_rig.h"
#include "tests/raster/pictures.h"

namespace tormo {
namespace {

constexpr ArgbColor kWhite = {255, 255, 255, 255};

struct Drawing : testing::Test, HeadlessRig {
  Drawing() { graphics->TickFrame(); }

  Picture TopLeft(int width, int height) const {
    const BitmapInfo whole{graphics->DrawSurface(), 200, 100};
    return PictureOf(*IGraphics::CroppedBitmapCopy(whole, {0, 0, width, height}).surface);
  }
};

TEST(Rect, MeetsOnItsRightAndBottomEdgesAndIsEmptyOnlyAtZero) {
  const Rect left(0, 0, 10, 10), right(10, 0, 20, 10);
  // Rectangles that touch meet in one of zero width, which is not the empty one, but only when the
  // left one is asked.
  EXPECT_EQ(left.Intersection(right), Rect(10, 0, 10, 10));
  EXPECT_EQ(right.Intersection(left), Rect());
  EXPECT_EQ(left.Intersection({}), Rect());
  EXPECT_EQ(right.Union({}), right);
  EXPECT_EQ(right.Union(left), Rect(0, 0, 20, 10));
}

TEST_F(Drawing, RepaintsOneAreaOrEachDirtyControl) {
  Probe* const probes[] = {&AddProbe("a", {0, 0, 10, 10}), &AddProbe("over", {5, 5, 15, 15}),
                           &AddProbe("between", {50, 0, 60, 10}), &AddProbe("b", {90, 0, 99, 10}),
                           &AddProbe("hidden", {0, 0, 10, 10})};
  probes[4]->SetHidden(true);
  for (Probe* probe : probes) probe->logsPaints = true;

  // With the whole area, the union of the dirty controls is repainted, so "between" is painted as
  // well. Otherwise each dirty control's own area is painted, along with the visible controls that
  // overlap it, such as "over".
  for (const auto& [wholeArea, painted] :
       {std::pair{true, "a:paint over:paint between:paint b:paint"},
        {false, "a:paint over:paint b:paint"}}) {
    graphics->SetRedrawWholeArea(wholeArea);
    graphics->TickFrame();
    EXPECT_EQ(TakeLog(), "a:paint over:paint between:paint b:paint");
    graphics->TickFrame();
    EXPECT_FALSE(graphics->TickFrame()) << "all is clean, the hidden control too";

    TakeLog();
    for (const int dirty : {0, 3}) probes[dirty]->Invalidate(false);
    graphics->TickFrame();
    EXPECT_EQ(TakeLog(), painted);
    EXPECT_EQ(graphics->lastPresented, Rect(0, 0, 99, 10));
  }
}

TEST_F(Drawing, ARepaintElsewhereDoesNotSwallowAChange) {
  AddKnob(TestPlugin::kLevel);
  graphics->TickFrame();
  graphics->MouseWheelAt(5, 5, {}, 100);
  // The area takes in a corner of the knob but not (5, 5). Painting that corner must not mark the
  // knob clean, or the old frame would stay at (5, 5).
  graphics->RepaintArea({40, 40, 200, 100});
  EXPECT_EQ(FrameAt(5, 5), 5);
}

TEST_F(Drawing, FramesAreCutFromTheStripAndClippedToTheRepaint) {
  const BitmapInfo rows = NumberedFrames(4, 1, 100);
  const BitmapInfo thirds{rows.surface, 4, 100, 3};
  // 100 rows in three frames start at 0, 33.3 and 66.7, rounded to 0, 33 and 67; frame -5 is
  // clamped to the first. Row r has the blue value r + 1, so y = 2 shows firstRow + 3.
  for (const auto& [frame, firstRow] : {std::pair{-5, 0}, {1, 0}, {2, 33}, {3, 67}}) {
    graphics->RepaintArea({0, 2, 2, 9});
    graphics->PaintBitmapFrame(thirds, {0, 0, 4, 33}, frame);
    EXPECT_EQ(graphics->ReadPixelColor(1, 2).b, firstRow + 3);
    EXPECT_EQ(graphics->ReadPixelColor(1, 1).b + graphics->ReadPixelColor(2, 2).b, 0);
  }

  const BitmapInfo missing = graphics->LoadResourceBitmap(999, "missing.png", 7);
  EXPECT_EQ(std::tie(missing.surface, missing.frameCount), std::tuple(nullptr, 7));
  graphics->PaintBitmapFrame(missing, {0, 0, 4, 4}, 2);
}

TEST_F(Drawing, BlendsAndDisablingWeighTheColour) {
  graphics->FillRectArea({255, 0, 0, 100}, {0, 0, 4, 1});
  const ArgbColor halfClear = {128, 0, 0, 200};
  int x = 0;
  // Over a blue of 100, half-clear 200 gives 100 + (200 - 100) / 2 = 150, added 100 + 200 / 2 =
  // 200, and dodged 100 / (1 - 100 / 255), about 164. Each kind gets its own pixel, or the results
  // would build on one another.
  for (const auto& [kind, blue] : {std::pair{BlendKind::AlphaOver, 150},
                                   {BlendKind::OpaqueCopy, 200},
                                   {BlendKind::Additive, 200},
                                   {BlendKind::ColorDodge, 164}}) {
    const BlendSpec blend{kind};
    graphics->FillRectArea(halfClear, {x, 0, x + 1, 1}, &blend);
    EXPECT_NEAR(graphics->ReadPixelColor(x++, 0).b, blue, 1);
  }

  Add<IColorPanelControl>(Rect(0, 0, 9, 9), kWhite).SetDisabled(true);
  // A disabled control is drawn at a quarter of its strength: 255 / 4 is about 64.
  EXPECT_NEAR(FrameAt(8, 8), 64, 1);
}

TEST_F(Drawing, TextIsAlignedAndSharesItsFont) {
  TextStyle left(4, &kWhite, "Test", FontStyle::Normal, TextAlignment::Left);
  const ArgbColor faint = {128, 255, 255, 255};
  TextStyle right(4, &faint, "Test", FontStyle::Normal, TextAlignment::Right);
  TextStyle centred(4, &kWhite, "Test");
  for (TextStyle* style : {&left, &centred, &right})
    graphics->PaintText(style, "x", {0, -1, 10, 0});
  // A glyph takes two columns, so it starts at 0, at (10 - 2) / 2 = 4 and at 10 - 2 = 8, where the
  // half-clear colour shows as 5.
  EXPECT_EQ(TopLeft(10, 1), Picture({"#...#...5."}));

  TextStyle larger(5, &kWhite, "Test");
  EXPECT_EQ(left.font, right.font);
  EXPECT_NE(graphics->FindOrCreateFont(&larger), left.font);
}

TEST_F(Drawing, ShapesLandWhereTheyAreAskedTo) {
  graphics->StrokeRectOutline(kWhite, {0, 0, 4, 4});
  graphics->StrokeVerticalAt(kWhite, {0, 0, 4, 4}, 0.5F);
  // The fraction runs upward from the bottom: 4 - 0.25 * 4 is row 3.
  graphics->StrokeHorizontalAt(kWhite, {6, 0, 8, 4}, 0.25F);
  graphics->PlotPixel(kWhite, 5.6F, 0.6F, nullptr);
  graphics->FillTriangleShape(kWhite, 10, 0, 10, 4, 14, 4, nullptr);
  graphics->StrokeRay(kWhite, 16, 4, 0, 1, 3, nullptr, false);
  // Of these, 18 alone lies on the surface; the others must not wrap into a neighbouring row or
  // write outside.
  for (const int x : {-1, 18, 200, 1 << 30}) graphics->SetPixelDirect(kWhite, x, 1);
  EXPECT_EQ(TopLeft(19, 5),
            Picture({"#####.....#........", "#.#.#.#...##....#.#", "#.#.#.....###...#..",
                     "#.#.#.###.####..#..", "#####.....#####...."}));
}

TEST_F(Drawing, RoundShapesKeepTheirCentreAndRadius) {
  graphics->StrokeCircleOutline(kWhite, 10, 10, 8, nullptr, false);
  graphics->FillCircleArea(kWhite, 30, 10, 8, nullptr, false);
  // Angles run clockwise from the top, so 1 to 2 radians surround the right edge at about 1.57.
  graphics->StrokeArcSegment(kWhite, 50, 10, 8, 1, 2, nullptr, false);
  graphics->StrokeRoundedRect(kWhite, {62, 2, 78, 18}, nullptr, 5, false);
  const int xs[] = {82, 90, 98, 90}, ys[] = {10, 2, 10, 18};
  graphics->FillConvexShape(kWhite, xs, ys, 4, nullptr);

  // Of each: the left edge, the centre, the right edge and the top left corner.
  for (int x = 10; x < 100; x += 20) {
    for (const auto& [dX, y] : {std::pair{-8, 10}, {0, 10}, {8, 10}, {-8, 2}}) {
      log += graphics->ReadPixelColor(x + dX, y).b ? '#' : '.';
    }
    log += ' ';
  }
  EXPECT_EQ(log, "#.#. ###. ..#. #.#. ###. ");
}

TEST_F(Drawing, NotANumberDrawsNothing) {
  graphics->PlotPixel(kWhite, NAN, 1, nullptr);
  graphics->StrokeSegment(kWhite, 2, NAN, 2, 1, nullptr, false);
  graphics->StrokeRay(kWhite, 1, 1, NAN, 0, 1, nullptr, false);
  EXPECT_EQ(TopLeft(3, 2), Picture({"...", "..."}));
}

TEST_F(Drawing, NothingOverflowsAtTheEndsOfInt) {
  const Rect all(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  const BitmapInfo bitmap = NumberedFrames(4, 4, 1);
  graphics->RepaintArea({0, 0, 9, 9});
  graphics->StrokeRoundedRect(kWhite, all, nullptr, 5, false);
  graphics->PaintBitmapArea(bitmap, all, 0, 0);
  IGraphics::CroppedBitmapCopy(bitmap, all);
  for (const int end : {INT_MIN, INT_MAX}) {
    graphics->PaintRotatedBitmap(bitmap, end, end, 1, 0);
    graphics->PaintRotatedMaskedBitmap(bitmap, bitmap, bitmap, end, end, 1);
  }
  graphics->StrokeVerticalAt(kWhite, {1, 0, INT_MAX, 9}, 1);
  // The middle, (INT_MIN + INT_MAX) / 2 = -0.5, lands on column 0. A width taken as right minus
  // left would overflow an int.
  graphics->StrokeVerticalAt(kWhite, all, 0.5F);
  graphics->StrokeHorizontalAt(kWhite, {INT_MIN, INT_MIN, INT_MAX, 0}, 0);
  graphics->FillRectArea(kWhite, {INT_MIN, 2, INT_MAX, 3});
  EXPECT_EQ(TopLeft(3, 4), Picture({"###", "#..", "###", "#.."}));
}

TEST(BitmapStore, KeepsDerivedBitmapsUntilTheyAreRemoved) {
  const BitmapInfo scaled = IGraphics::ScaledBitmapCopy(NumberedFrames(2, 4, 2), 6, 16);
  EXPECT_EQ(std::tuple(scaled.width, scaled.FrameHeight()), std::tuple(6, 8));
  // The strip grows from 8 rows to 16, so row 12 falls in the second frame, whose blue value is 2.
  EXPECT_EQ(BlueOf(ReadPixel(scaled.surface, 2, 12)), 2);

  ResourceBitmapStore store;
  const Surface* const stored = store.Add(std::make_unique<HeapSurface>(1, 1), 7);
  // This surface was not added to the local store, so asking to remove it must leave entry 7
  // alone.
  store.Remove(scaled.surface);
  EXPECT_EQ(store.Find(7), stored);
  store.Remove(stored);
  EXPECT_EQ(store.Find(7), nullptr);
}

}  // namespace
}  // namespace tormo
