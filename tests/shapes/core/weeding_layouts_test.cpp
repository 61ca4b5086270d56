// Weeding on generated layouts: against the plain loops, and against the artwork.
#include <random>

#include "figures.h"
#include "plain_weeding.h"
#include "support/lettered_shapes.h"

namespace vexo {
namespace {

// Four cubics, with a node at each extreme.
void AddEllipse(TVexoOneCurve& curve, const TRectDbl& box) {
  // H is the distance of a control point from its node, in radii, at which a cubic follows a
  // quarter circle. The entries run node, control, control, node, and the last repeats the first
  // to close the ring.
  constexpr double H = 0.5523;
  TNodeSimpleArr nodes{{1, 0},   {1, H},   {H, 1},  {0, 1},  {-H, 1}, {-1, H}, {-1, 0},
                       {-1, -H}, {-H, -1}, {0, -1}, {H, -1}, {1, -H}, {1, 0}};
  for (TNodeSimple& node : nodes) {
    // Stretches the unit circle onto the box: -1 lands on the left or bottom edge, 1 on the right
    // or top. In a box from 10 to 30, X = 0 gives 10 + 1 * 20 / 2 = 20.
    node = {box.Left + (node.X + 1) * box.Width() / 2,
            box.Bottom + (node.Y + 1) * box.Height() / 2};
  }
  curve.AddPathFromNodesArray(nodes, 1);
}

// With few steps to the millimetre, equal distances and touching edges are common.
TWeedingState RandomLayout(std::mt19937& random, int stepsPerMm) {
  // Draws a multiple of 1 / stepsPerMm from 0 up to, but not including, mm: with one step, upTo(4)
  // is 0, 1, 2 or 3. An mm of 0 would divide by zero.
  const auto upTo = [&](int mm) {
    return static_cast<double>(random() % (mm * stepsPerMm)) / stepsPerMm;
  };
  const int width = 10 + random() % 150;
  const int height = 10 + random() % 150;
  TWeedingState state{.WeedGap = upTo(4) * 4,
                      .WeedShorter = random() % 2 * 0.5,
                      .WeedSeparators = TWeedSeparators::Both,
                      .WeedBoxWidth = upTo(3),
                      .WeedBoxHeight = upTo(2),
                      .WeedBoxAuto = random() % 2 == 0};
  std::vector<TVexoOneShape>& shapes = state.WeedSource.Shape;
  // A new shape starts with a chance of one in pathsPerShape: 1 gives each turn of the loop its
  // own shape, while 60 tends to gather the paths in a few.
  const unsigned pathsPerShape = 1 + random() % 60;
  for (int count = 5 + random() % 50; count > 0; --count) {
    if (shapes.empty() || random() % pathsPerShape == 0) shapes.emplace_back();
    TVexoOneCurve& curve = shapes.back().Curve;
    const TRectDbl box =
        TRectDbl::Around({upTo(width), upTo(height)}).Grown(1 + upTo(3), 1 + upTo(3));
    const unsigned kind = random() % 10;
    // Of ten kinds, one is a line, two are ellipses and seven are boxes, one of which gets two
    // larger boxes around it.
    if (kind == 0) curve.AddPathLine({box.Left, box.Bottom}, {box.Right, box.Top});
    if (kind == 1 || kind == 2) AddEllipse(curve, box);
    if (kind > 2) curve.AddPath(TVexoOnePath::CreatePathFromBox(box));
    if (kind == 3) {  // an island in a hole
      curve.AddPath(TVexoOnePath::CreatePathFromBox(box.Grown(3, 2)));
      curve.AddPath(TVexoOnePath::CreatePathFromBox(box.Grown(4, 4)));
    }
  }
  return state;
}

void ExpectPlainResults(TWeedingState state) {
  ApplyWeedingLines(state);
  for (const TVexoOneShape& shape : state.WeedSource.Shape) {
    const std::vector<TPathType> types = PlainPathTypes(shape.Curve);
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(shape.Curve.Path[i].Type_, types[i]);
  }
  state.WeedLines.Shape.resize(2);  // there may be no separator
  // With no frame asked for, index 1 holds the separators; a frame would take that place and move
  // them to 2.
  EXPECT_EQ(LinesOf(state.WeedLines.Shape[0]), PlainLines(state));
  EXPECT_EQ(LinesOf(state.WeedLines.Shape[1]), PlainSeparators(state));

  // Boxes come last, because computing them empties WeedLines, which the comparisons above still
  // need.
  ApplyWeedingBoxes(state);
  state.WeedBoxes.ApproximateShapes(DefaultRecDivMaxLev, TBoxUpdate::Keep);
  EXPECT_EQ(state.WeedBoxes.PathBoxes(), PlainBoxes(state));
}

// A line may end on an outline, so all are tried a hair shorter.
void ExpectLinesOutsideArtwork(TWeedingState state) {
  state.WeedGap = 5;
  state.WeedShorter = 0.0001;
  ApplyWeedingLines(state);
  const std::vector<TChord> lines = LinesOf(state.WeedLines.Shape.at(0));
  // Without lines the loop below would pass and prove nothing.
  ASSERT_FALSE(lines.empty());
  for (const TChord& line : lines) {
    TVexoOnePath probe = Polyline({line.Start, line.End});
    for (TVexoOneShape& shape : state.WeedSource.Shape) {
      // A line wholly inside a letter crosses no outline, so the search for crossings would miss
      // it; its middle gives it away.
      ASSERT_FALSE(shape.Curve.IsPointInsideCurve(line.At(0.5))) << line;
      for (TVexoOnePath& path : shape.Curve.Path)
        ASSERT_THAT(path.GetIntersections(probe), testing::IsEmpty()) << line;
    }
  }
}

TEST(WeedingLayouts, GiveExactlyWhatThePlainLoopsGive) {
  std::mt19937 random(1);
  for (int layout = 0; layout < 400 && !HasFailure(); ++layout) {
    SCOPED_TRACE(layout);
    // Even layouts lie on whole millimetres, odd ones on steps of 1/997 mm.
    ExpectPlainResults(RandomLayout(random, layout % 2 == 0 ? 1 : 997));
  }
}

TEST(WeedingLayouts, NoLineEntersALetter) {
  for (const auto grouping : {TLetterGrouping::OneGroup, TLetterGrouping::SeparateItems})
    ExpectLinesOutsideArtwork({.WeedSource = LetteredShapes(200, grouping)});
}

TEST(WeedingLayouts, NoLineEntersALetterWhoseMiddleLineEndsInANode) {
  std::mt19937 random(1);
  const auto upTo = [&](int mm) { return random() % 10007 * mm / 10007.0; };
  for (int i = 0; i < 1000 && !HasFailure(); ++i) {
    TVexoOneShape letter;
    // The box reaches from 0 or below to 1 or above in both directions, so no ellipse is thinner
    // than 1 mm. Its nodes sit at the middle of the box's sides, just where a middle line ends.
    AddEllipse(letter.Curve, {-upTo(50), -upTo(50), 1 + upTo(50), 1 + upTo(50)});
    ExpectLinesOutsideArtwork({.WeedSource = {{letter}}});
  }
}

}  // namespace
}  // namespace vexo
