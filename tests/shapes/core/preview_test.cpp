/*
 * Checks how the preview maps drawings in millimetres to pixels, and how mouse and zoom change
 * that mapping. Fitted builds a view in the order it needs: picture size, shapes, then the fit.
 * FittedSquare gives a scale of 10 with known corners, from which most expected pixels can be
 * worked out by hand. Millimetres count upwards and pixels downwards.
 */
#include "figures.h"
#include "shapes/core/preview_view.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

// Leaves 200 x 100 pixels between the margins.
TVexoPreviewView Fitted(std::vector<TVexoOneShape> shapes) {
  TVexoPreviewView view;
  view.SetPictureSize(213, 113);
  AppendPreviewShapes(view.Shapes, {std::move(shapes)});
  view.ReCalculateConst();
  return view;
}

// At 10 pixels per millimetre, from (56, 106) to (156, 6).
TVexoPreviewView FittedSquare() { return Fitted({Rectangles({{20, 30, 30, 40}})}); }

TPreviewPixelBox PixelBoxOf(const TVexoPreviewView& view) {
  return view.Transform().PixelBox(view.Shapes[0].Path[0]);
}

std::vector<TPreviewPixel> ChainOf(const TVexoPreviewView& view) {
  // The stray point shows that PixelChain replaces what the vector held instead of adding to it.
  std::vector<TPreviewPixel> chain{{1, 1}};
  view.Transform().PixelChain(view.Shapes[0].Path[0], chain);
  return chain;
}

TEST(ShapePreview, DrawsInTheFillElseTheOutlineElseBlack) {
  const std::pair<TShapeColor, TColor> cases[] = {
      {{7, 255}, 7}, {{0, 255}, 255}, {{-1, 255}, 255}, {{-1, -1}, 0}};
  for (const auto& [color, pen] : cases) {
    TVexoOneShape shape = Rectangles({{0, 0, 1, 1}});
    shape.Color = color;
    EXPECT_EQ(Fitted({shape}).Shapes[0].Path[0].Color, pen);
  }
}

TEST(ShapePreview, FitsAnchorsAndTheControlPointsOfCubics) {
  TVexoOneShape shape;
  shape.Curve.AddPathLine({20, 30}, {25, 30});  // its unused control nodes lie at the origin
  shape.Curve.Path[0].AddSegment(
      TVexoOneSegment::MakeCurve({25, 30}, {25, 40}, {30, 35}, {30, 30}));
  shape.Curve.AddPath({});
  const TVexoPreviewView view = Fitted({shape});
  EXPECT_EQ(ChainOf(view),
            (std::vector<TPreviewPixel>{
                {56, 106}, {56, 106}, {106, 106}, {106, 106}, {106, 6}, {156, 56}, {156, 106}}));
  EXPECT_THAT(PixelBoxOf(view), FieldsAre(56, 6, 156, 106));
  EXPECT_FALSE(view.Transform().Shows(view.Shapes[0].Path[1]));
  // The point falls at about (66.5, 95.5), and the two conversions settle the half in y
  // differently.
  EXPECT_THAT(view.Transform().PixelOf({21.05, 31.05}), FieldsAre(66, 96));
  EXPECT_THAT(view.GetCanvasCoordinate({21.05, 31.05}), FieldsAre(66, 95));
}

TEST(ShapePreview, LimitsTheFitForTinyAndHugeDrawings) {
  // A drawing without size is fitted as if it were 1 mm high: 100 pixels per millimetre put a
  // point 0.5 mm off the centre at 106 + 50.
  EXPECT_THAT(Fitted({Rectangles({{5, 5, 5, 5}})}).Transform().PixelOf({5.5, 5}),
              FieldsAre(156, 56));
  const TVexoPreviewView huge = Fitted({Rectangles({{0, 0, 1e6, 1}})});
  // The scale does not fall below 0.001, so a million millimetres take 1000 pixels and run out of
  // the picture.
  EXPECT_EQ(huge.GetCanvasCoordinate({1e6, 0}).X - huge.GetCanvasCoordinate({0, 0}).X, 1000);

  TVexoPreviewView emptied = FittedSquare();
  emptied.Shapes.clear();
  emptied.ReCalculateConst();
  // With nothing to fit, the view keeps its previous scale and position.
  EXPECT_THAT(emptied.Transform().PixelOf({20, 30}), FieldsAre(56, 106));
}

TEST(ShapePreview, PansWithADragAndRedrawsOnlyWhenItMust) {
  TVexoPreviewView view = FittedSquare();
  EXPECT_FALSE(view.MouseMove({66, 86}));
  EXPECT_THAT(view.RealPointCoordinates(), IsAt(21, 32));
  view.MouseDown({66, 86});
  EXPECT_FALSE(view.MouseUp());

  view.MouseDown({66, 86});
  // In both drags of this test the first move after the press asks for no redraw; here the second
  // does, and the square has then shifted by the whole 20 and -10 from the press.
  EXPECT_FALSE(view.MouseMove({76, 86}));
  EXPECT_TRUE(view.MouseMove({86, 76}));
  EXPECT_TRUE(view.Dragging());
  EXPECT_THAT(PixelBoxOf(view), FieldsAre(76, -4, 176, 96));
  EXPECT_TRUE(view.MouseUp());
  EXPECT_FALSE(view.MouseUp());  // a release without a press moves nothing
  EXPECT_THAT(PixelBoxOf(view), FieldsAre(76, -4, 176, 96));
  EXPECT_TRUE(view.Transform().Shows(view.Shapes[0].Path[0]));

  view.MouseDown({0, 0});
  EXPECT_FALSE(view.MouseMove({140, 0}));
  // The release applies the full 140 pixels. The left edge goes from 76 to 216, beyond a picture
  // 213 wide.
  EXPECT_TRUE(view.MouseUp());
  EXPECT_FALSE(view.Transform().Shows(view.Shapes[0].Path[0]));
}

TEST(ShapePreview, ZoomsAroundTheMouse) {
  TVexoPreviewView view = FittedSquare();
  // The mouse rests on the corner that has the largest pixel y, which PixelBox calls Top. That
  // corner must stay put while the width goes 100, 150, 225, 150.
  std::ignore = view.MouseMove({56, 106});
  for (const auto& [zoom, size] :
       {std::pair{TPreviewZoom::In, 150}, {TPreviewZoom::In, 225}, {TPreviewZoom::Out, 150}}) {
    view.Zoom(zoom);
    EXPECT_NEAR(PixelBoxOf(view).Width(), size, 1);
    EXPECT_NEAR(PixelBoxOf(view).Left, 56, 1);
    EXPECT_NEAR(PixelBoxOf(view).Top, 106, 1);
  }
}

TEST(ShapePreview, KeepsTheCourseOfALineWhoseEndsPassThirtyTwoBits) {
  TVexoPreviewView view = Fitted({{.Curve = {.Path = {Polyline({{0, 0}, {2e7, 1e7}})}}}});
  std::ignore = view.MouseMove({106, 56});
  for (int step = 0; step < 50; ++step) view.Zoom(TPreviewZoom::In);
  // Drawing is cut off 200 pixels outside the picture, so the coordinates stay small however far
  // the ends lie.
  EXPECT_THAT(PixelBoxOf(view), FieldsAre(-200, -200, 412, 312));

  const std::vector<TPreviewPixel> chain = ChainOf(view);
  EXPECT_EQ(TPreviewPixelBox::Of(chain), PixelBoxOf(view));
  ASSERT_EQ(chain.size() % 3, 1U);
  int showing = 0;
  for (std::size_t i = 0; i + 1 < chain.size(); i += 3) {
    const std::span bezier(&chain[i], 4);
    if (!TPreviewPixelBox::Of(bezier).Overlaps({0, 0, 212, 112})) continue;
    ++showing;
    // The line rises 1 for every 2 across and passes through the mouse at (106, 56), so clipping
    // must leave its pixels on that course.
    for (const TPreviewPixel pixel : bezier) EXPECT_NEAR(pixel.X - 106, 2 * (56 - pixel.Y), 4);
  }
  // Without this check the test would pass if no piece reached the picture at all.
  EXPECT_GT(showing, 0);
}

TEST(ShapePreview, SplitsLongChainsIntoChunksThatShareAPoint) {
  const auto chunksOf = [](std::size_t size) {
    const std::vector<TPreviewPixel> chain(size);
    std::vector<std::pair<std::size_t, std::size_t>> chunks;
    ForEachBezierChunk(
        chain, [&](auto chunk) { chunks.emplace_back(chunk.data() - chain.data(), chunk.size()); });
    return chunks;
  };
  EXPECT_THAT(chunksOf(0), ElementsAre());
  EXPECT_THAT(chunksOf(1501), ElementsAre(FieldsAre(0, 1501)));
  // 1501 points are 500 Beziers and their common start. The next chunk begins again at point 1500,
  // because each Bezier needs the end of the one before.
  EXPECT_THAT(chunksOf(1504), ElementsAre(FieldsAre(0, 1501), FieldsAre(1500, 4)));
}

TEST(ShapePreview, SelectsTheNearestOutlineUnderTheMouse) {
  TVexoOneShape arch;  // its crown is at (25, 37.5)
  arch.Curve.AddPathFromNodesArray(TNodeSimpleArr{{20, 30}, {20, 40}, {30, 40}, {30, 30}}, 1);
  TVexoPreviewView view = Fitted({Rectangles({{20, 30, 30, 37.8}}), arch});
  const auto selectedAt = [&](TPreviewPixel pixel) {
    std::ignore = view.MouseMove(pixel);
    return view.GetSelectedShape(5);
  };
  // The rectangle's top is at pixel 28 and the arch's crown at 31, so the first point is 1 from
  // one and 4 from the other.
  EXPECT_THAT(selectedAt({106, 27}), Optional(0));
  EXPECT_THAT(selectedAt({106, 31}), Optional(1));
  // The reach of 5 is in pixels: this point is 2.9 mm below the crown, but 29 pixels.
  EXPECT_EQ(selectedAt({106, 60}), std::nullopt);
  // An index of -1 takes the arch out of the selection, and the rectangle 3 pixels away is found
  // instead.
  view.Shapes[1].Index = -1;
  EXPECT_THAT(selectedAt({106, 31}), Optional(0));
}

}  // namespace
}  // namespace vexo
