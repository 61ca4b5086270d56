/*
 * Checks the import of CMX drawings, from a file on disk or from bytes built in memory, into a
 * shape collection. Each load adds to the shapes already there and returns a success flag with an
 * optional name of the step that failed. The tests compare that pair through Outcome and then look
 * at the shapes.
 */
#include "shapes/core/cmx_import.h"

#include <gmock/gmock.h>

#include "support/cmx_builder.h"
#include "support/scratch_file.h"

namespace vexo {
namespace {

using testing::DoubleEq;
using testing::FieldsAre;

auto Outcome(bool loaded, std::optional<std::wstring> failedStep = {}) {
  return FieldsAre(loaded, testing::Eq(failedStep));
}

auto IsAt(double x, double y) { return FieldsAre(DoubleEq(x), DoubleEq(y)); }

TEST(CmxImport, EachFigureIsAppendedAsOneShapeInMillimetres) {
  // One empty shape is there beforehand, so the two imported figures land at indices 1 and 2.
  TVexoShapes shapes{.Shape = {{}}};
  EXPECT_THAT(LoadShapesFromCMX(TScratchFile(CMXSample().Build()).Path, shapes), Outcome(true));
  ASSERT_EQ(shapes.Shape.size(), 3U);

  const TVexoOneShape& curve = shapes.Shape[1];
  EXPECT_EQ(curve.Color, (TShapeColor{0xFFFF00, 0x0000FF, 762}));
  ASSERT_EQ(curve.Curve.Path.size(), 2U);
  EXPECT_THAT(curve.Curve.Path[0].Segment.at(1).EndControlNode, IsAt(5.08, 2.54));
  EXPECT_THAT(curve.Curve.Path[1].Segment.at(0).EndNode, IsAt(-0.508, 0.254));

  const TVexoOneShape& rectangle = shapes.Shape[2];
  EXPECT_EQ(rectangle.Color, (TShapeColor{1, NoShapeColor, -1}));
  ASSERT_EQ(rectangle.Curve.Path.at(0).Segment.size(), 4U);
  EXPECT_THAT(rectangle.Curve.Path[0].Segment[1].EndNode, IsAt(3, 5));
}

TEST(CmxImport, AnyNodeMayStartAPathAndAShapeMayHaveNone) {
  TCMXBuilder b;
  b.Pages = {b.PolyCurve(b.Style(0), "LC.L", {{10000, 0}, {1, 1}, {2, 2}, {0, 30000}}) +
             b.PolyCurve(b.Style(), "M", {{0, 0}})};
  TVexoShapes shapes;
  LoadShapesFromCMXBytes(b.Build(), shapes);
  ASSERT_EQ(shapes.Shape.size(), 2U);

  const auto& segments = shapes.Shape[0].Curve.Path.at(0).Segment;
  ASSERT_EQ(segments.size(), 1U);
  // 10000 units make one millimetre here. The two nodes in the middle leave no segment, so the
  // line runs from (1, 0) straight to (0, 3).
  EXPECT_THAT(segments[0].StartControlNode, IsAt(1, 0));
  EXPECT_THAT(segments[0].EndNode, IsAt(0, 3));
  EXPECT_EQ(shapes.Shape[0].Color.Fill, 1);
  EXPECT_FALSE(shapes.Shape[1].Curve.HasPath());
}

TEST(CmxImport, OnlyAnUnreadableFileNamesAStep) {
  TCMXBuilder b = CMXSample();
  TVexoShapes shapes;
  EXPECT_THAT(LoadShapesFromCMX("missing.cmx", shapes), Outcome(false));
  EXPECT_THAT(LoadShapesFromCMX(".", shapes), Outcome(false, L"Assigning file"));
  EXPECT_THAT(LoadShapesFromCMXBytes(b.Build().replace(8, 4, "WAVE"), shapes), Outcome(false));
  EXPECT_THAT(LoadShapesFromCMXBytes(b.Build().replace(104, 4, Int32(0)), shapes), Outcome(false));
  EXPECT_THAT(LoadShapesFromCMXBytes("RIFF", shapes), Outcome(false, L"Check file format"));

  // The second page now jumps back to the first instruction, a loop that the loader has to refuse.
  b.Pages[1] = b.Jump(b.FirstInstructionAt);
  EXPECT_THAT(LoadShapesFromCMXBytes(b.Build(), shapes), Outcome(false, L"Check file format"));
  // All six loads share this collection, so the count also covers the earlier failures.
  EXPECT_EQ(shapes.Shape.size(), 1U);
}

}  // namespace
}  // namespace vexo
