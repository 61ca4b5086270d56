// The weeding rules, on layouts small enough to work out by hand.
#include "shapes/core/weeding.h"

#include "figures.h"
#include "shapes/core/line_trimming.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The other settings keep their defaults. The gap of 5 puts the border 5 mm outside the artwork,
// so a source from 0 to 20 has its borders at -5 and 25.
TWeedingState Weeding(std::vector<TVexoOneShape> shapes) {
  return {.WeedSource = {std::move(shapes)}, .WeedGap = 5};
}

// Index 0 holds the weeding lines, with a frame and separators behind them. If nothing was
// computed, at() throws and the test fails cleanly.
std::vector<TChord> LinesFor(TWeedingState state) {
  ApplyWeedingLines(state);
  return LinesOf(state.WeedLines.Shape.at(0));
}

std::vector<TRectDbl> BoxesFor(TWeedingState state) {
  ApplyWeedingBoxes(state);
  state.WeedBoxes.ApproximateShapes(DefaultRecDivMaxLev, TBoxUpdate::Keep);
  return state.WeedBoxes.PathBoxes();
}

TEST(WeedingLines, RunFromALonePathToBothBordersAlongItsLongerSide) {
  // The line leaves from the middle of a side, y = 5, and stops short at both ends: by 0.01 on the
  // right (20.01 to 24.99) and by 0.02 on the left. A square has no longer side and gets the
  // upright lines.
  EXPECT_THAT(LinesFor(Weeding({Rectangles({{0, 0, 20, 10}})})),
              ElementsAre(Runs(20.01, 5, 24.99, 5), Runs(-0.02, 5, -4.98, 5)));
  EXPECT_THAT(LinesFor(Weeding({Rectangles({{0, 0, 10, 10}})})),
              ElementsAre(Runs(5, 10.01, 5, 14.99), Runs(5, -0.02, 5, -4.98)));
}

TEST(WeedingLines, JoinNeighboursOfOneShapeAndStopAtOtherShapes) {
  const TRectDbl left{0, 0, 20, 10};
  const TRectDbl right{24, 2, 44, 12};
  // Within one shape the line slants from the middle of one side, (20, 5), to the middle of the
  // facing one, (24, 7).
  EXPECT_THAT(
      LinesFor(Weeding({Rectangles({left, right})})),
      ElementsAre(Runs(20.01, 5, 23.99, 7), Runs(44.01, 7, 48.99, 7), Runs(-0.02, 5, -4.98, 5)));
  // As separate shapes they are not joined: the line runs level at y = 5 and ends right on the
  // other outline at 24, without the 0.01 it keeps from a target.
  EXPECT_THAT(
      LinesFor(Weeding({Rectangles({left}), Rectangles({right})})),
      ElementsAre(Runs(20.01, 5, 24, 5), Runs(44.01, 7, 48.99, 7), Runs(-0.02, 5, -4.98, 5)));
}

TEST(WeedingLines, TieAnIslandToTheWallsOfItsHole) {
  // All three boxes have their middle at y = 15. The island spans 15 to 30 and the hole 5 to 35,
  // so its lines bridge 30 to 35 on the right and 15 to 5 on the left.
  EXPECT_THAT(LinesFor(Weeding({Rectangles({{0, 0, 40, 30}, {5, 5, 35, 25}, {15, 10, 30, 20}})})),
              ElementsAre(Runs(40.01, 15, 44.99, 15), Runs(30.01, 15, 34.99, 15),
                          Runs(-0.02, 15, -4.98, 15), Runs(14.98, 15, 5, 15)));
}

TEST(WeedingLines, DoNotCutThroughANeighbourWhoseTargetLiesAlmostStraightAbove) {
  TVexoOneShape shape = Rectangles({{0, 0, 10, 4}});
  shape.Curve.AddPath(  // the way from (10, 2) to (10.01, 10) leads through its nose
      Polyline({{5, 6}, {10.01, 8}, {10.01, 20}, {40, 20}, {40, 0}, {20, 0}, {20, 6}, {5, 6}}));
  // The neighbour's box is 0 to 20 high, so its target lies at y = 10, where its wall stands at x
  // = 10.01. The nose covers that way at y = 6, so the line goes level instead and meets the wall
  // at x = 20, which spans y from 0 to 6.
  EXPECT_THAT(LinesFor(Weeding({shape})).at(0), Runs(10.01, 2, 20, 2));
}

TEST(WeedingLines, HeadForTheBorderWhenAnythingLiesBeforeTheirTarget) {
  TVexoOneShape shape = Rectangles({{0, 0, 10, 4}});
  shape.Curve.AddPath(Polyline(  // the way from (10, 2) to (18, 10) meets its nose first
      {{12, 5}, {12, 6}, {18, 6}, {18, 20}, {40, 20}, {40, 0}, {20, 0}, {20, 5}, {12, 5}}));
  // The way to (18, 10) climbs 1 for 1 and meets the underside of the nose at (13, 5), where the
  // line ends.
  EXPECT_NEAR(LinesFor(Weeding({shape})).at(0).End.Y, 5, 1e-9);
  // The added box lies across the same way around (16, 8), beyond the nose but before the target.
  // That is enough to give up the slant, and the level line runs to x = 20.
  EXPECT_THAT(LinesFor(Weeding({shape, Rectangles({{15.5, 7, 16.5, 9}})})).at(0),
              Runs(10.01, 2, 20, 2));
}

TEST(WeedingLines, ALineThatAnotherShapeStopsIsNotRetraced) {
  // The first path's only neighbour is farther off than the border, so it heads for that.
  const TVexoOneShape word = Rectangles({{0, 0, 20, 10},
                                         {-70, 0, -10, 10},
                                         {-5, 60, 15, 64},
                                         {-40, 60, -10, 64},
                                         {-70, 60, -50, 64}});
  // Keeps the lines that cross x = 25, the middle of the gap between the word's first path, ending
  // at 20, and the other shape, starting at 30.
  const auto linesInTheGap = [&](double top) {
    std::vector<TChord> lines = LinesFor(Weeding({word, Rectangles({{30, 0, 50, top}})}));
    std::erase_if(lines, [](const TChord& line) { return !line.Box().Overlaps({25, 0, 25, 10}); });
    return lines;
  };
  // With a height of 10, the other shape's line back would also lie at y = 5 and cover the first,
  // so a single line is left. With a height of 8 it lies at y = 4 and both stay.
  EXPECT_THAT(linesInTheGap(10), ElementsAre(Runs(20.01, 5, 30, 5)));
  EXPECT_THAT(linesInTheGap(8), ElementsAre(Runs(20.01, 5, 30, 5), Runs(29.98, 4, 20, 4)));
}

TEST(WeedingLines, AreShortenedOrDropped) {
  TWeedingState state = Weeding({Rectangles({{0, 0, 20, 10}, {22, 0, 42, 10}})});
  state.WeedShorter = 1;
  // A millimetre goes off either end. The 2 mm between the boxes leave nothing, so that line is
  // dropped, while the one to the border at 47 shrinks to 43.01 to 45.99.
  EXPECT_THAT(LinesFor(state), ElementsAre(Runs(43.01, 5, 45.99, 5), Runs(-1.02, 5, -3.98, 5)));
}

TEST(WeedingLines, TheLongerOfTwoCrossingLinesIsCut) {
  TVexoOneShape lines;
  lines.Curve.AddPathLine({0, 0}, {20, 0});
  lines.Curve.AddPathLine({8, -5}, {8, 5});    // cuts the first to a length of 8
  lines.Curve.AddPathLine({4, -4}, {4, 4});    // as long as that, and later
  lines.Curve.AddPathLine({15, -1}, {15, 1});  // no longer crossed
  // The lines are put in by hand and only the trimming runs, so their order and lengths are
  // exactly those above. A cut line keeps the part from its start to the crossing.
  TWeedingState state{.WeedLines = {{lines}}};
  TrimLinesAndAddFrame(state);
  EXPECT_THAT(
      LinesOf(state.WeedLines.Shape.at(0)),
      ElementsAre(Runs(0, 0, 8, 0), Runs(8, -5, 8, 5), Runs(4, -4, 4, 0), Runs(15, -1, 15, 1)));
}

TEST(WeedingLines, ComeWithARedFrameAndGreenSeparators) {
  TWeedingState state = Weeding({Rectangles({{0, 20, 10, 30}, {0, 0, 10, 10}, {16, 0, 30, 12}})});
  state.WeedBoundBox = true;
  state.WeedSeparators = TWeedSeparators::Both;
  int reports = 0;
  ApplyWeedingLines(state, [&](double) { ++reports; });
  EXPECT_EQ(reports, 1);

  const std::vector<TVexoOneShape>& shapes = state.WeedLines.Shape;
  ASSERT_THAT(shapes, SizeIs(3));
  EXPECT_THAT(shapes[1].Curve.Path, SizeIs(4));
  // The artwork spans 0 to 30 both ways, so with the gap of 5 the frame runs from -5 to 35.
  EXPECT_THAT(LinesOf(shapes[1]), ElementsAre(Runs(-5, -5, 35, -5), Runs(35, -5, 35, 35),
                                              Runs(35, 35, -5, 35), Runs(-5, 35, -5, -5)));
  // Separators lie midway in the free strips: rows end at 12 and start again at 20, giving y = 16;
  // columns end at 10 and start at 16, giving x = 13. They reach as far as the frame.
  EXPECT_THAT(LinesOf(shapes[2]), ElementsAre(Runs(-5, 16, 35, 16), Runs(13, -5, 13, 35)));
  EXPECT_EQ(shapes[0].Color, (TShapeColor{255, 255, 2}));
  EXPECT_EQ(shapes[1].Color, (TShapeColor{255, 255, 2}));
  EXPECT_EQ(shapes[2].Color, (TShapeColor{65280, 65280, 2}));
}

TEST(WeedingLines, NoSeparatorRunsThroughARowThatAnotherHasGrownUpTo) {
  // The last path lifts the first row to 10, where the second row starts.
  TWeedingState state =
      Weeding({Rectangles({{0, 0, 5, 5}, {0, 10, 5, 28}, {0, 30, 5, 35}, {10, 4, 15, 10}})});
  state.WeedSeparators = TWeedSeparators::Horizontal;
  ApplyWeedingLines(state);
  // The first row now ends where the second begins, so there is no strip between them. The one
  // left is from 28 to 30, hence y = 29.
  EXPECT_THAT(LinesOf(state.WeedLines.Shape.at(1)), ElementsAre(Runs(-5, 29, 20, 29)));
}

TEST(WeedingLines, TwoRowsThatGrowToOneTopShareTheirSeparator) {
  // The dot of the "i" founds a row, and the "l" lifts the row of its stem to the same height.
  TWeedingState state =
      Weeding({Rectangles({{0, 20, 9, 30}, {0, 0, 2, 7}, {0, 8, 2, 10}, {4, 0, 6, 10}})});
  state.WeedSeparators = TWeedSeparators::Horizontal;
  ApplyWeedingLines(state);
  // Two rows end at 10 and the next starts at 20, so both lead to the same line at y = 15. It must
  // appear once.
  EXPECT_THAT(LinesOf(state.WeedLines.Shape.at(1)), ElementsAre(Runs(-5, 15, 14, 15)));
}

TEST(WeedingBoxes, GrowAlongTheShapesDirection) {
  TWeedingState state = Weeding({Rectangles({{0, 0, 10, 20}})});
  state.WeedBoxWidth = 3;
  state.WeedBoxHeight = 1;
  // The box is taller than wide, so in the automatic mode, which is the default here, WeedBoxWidth
  // goes to the top and bottom and WeedBoxHeight to the sides. Without it the width is added
  // sideways whatever the direction.
  EXPECT_THAT(BoxesFor(state), ElementsAre(TRectDbl{-1, -3, 11, 23}));
  state.WeedBoxAuto = false;
  EXPECT_THAT(BoxesFor(state), ElementsAre(TRectDbl{-3, -1, 13, 21}));
}

TEST(WeedingBoxes, MergeUntilNoTwoTouch) {
  // The last two touch in a corner, and only their union meets the first.
  EXPECT_THAT(BoxesFor(Weeding({Rectangles({{0, 15, 2, 25}, {50, 0, 60, 10}}),
                                Rectangles({{0, 0, 10, 10}}), Rectangles({{10, 10, 20, 20}})})),
              ElementsAre(TRectDbl{50, 0, 60, 10}, TRectDbl{0, 0, 20, 25}));
}

TEST(Weeding, EachComputationReplacesBothResults) {
  TWeedingState state = Weeding({Rectangles({{0, 0, 20, 10}})});
  ApplyWeedingLines(state);
  ApplyWeedingBoxes(state);
  EXPECT_THAT(state.WeedLines.Shape, IsEmpty());
  EXPECT_EQ(state.WeedBoxes.Shape.at(0).Color, (TShapeColor{255, 255, 2}));
  ApplyWeedingLines(state);
  EXPECT_THAT(state.WeedLines.Shape, SizeIs(1));
  EXPECT_THAT(state.WeedBoxes.Shape, IsEmpty());

  // An empty source gives no shape at all, not an empty one, so a caller must not count on index
  // 0.
  TWeedingState nothing;
  ApplyWeedingLines(nothing);
  EXPECT_THAT(nothing.WeedLines.Shape, IsEmpty());
  ApplyWeedingBoxes(nothing);
  EXPECT_THAT(nothing.WeedBoxes.Shape, IsEmpty());
}

TEST(Weeding, AStrayPointGetsNoBoxFrameOrSeparator) {
  // The stray is a path without segments, so it has no extent that could widen a box or found a
  // row.
  const TVexoOneShape stray{.Curve = {.Path = {TVexoOnePath{}}}};
  TWeedingState state = Weeding({stray, Rectangles({{0, 0, 20, 10}})});
  EXPECT_THAT(BoxesFor(state), ElementsAre(TRectDbl{0, 0, 20, 10}));
  state.WeedSeparators = TWeedSeparators::Both;
  ApplyWeedingLines(state);
  // One shape means just the lines: the separators asked for have nothing to separate and add no
  // shape.
  EXPECT_THAT(state.WeedLines.Shape, SizeIs(1));

  state.WeedSource = {{stray}};
  state.WeedBoundBox = true;
  ApplyWeedingLines(state);
  EXPECT_THAT(state.WeedLines.PathBoxes(), IsEmpty());
}

}  // namespace
}  // namespace vexo
