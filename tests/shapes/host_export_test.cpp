#include "shapes/host_export.h"

#include <gmock/gmock.h>

#include "host/page_item.h"
#include "support/linked_host.h"

namespace vexo {
namespace {

using namespace standin;
using testing::SizeIs;

void ExpectPolyline(const TItem& item, const std::vector<TNodeSimple>& corners) {
  EXPECT_EQ(item.Kind, PathKind);
  ASSERT_EQ(item.Points.size(), corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const TBezierNodeData& point = item.Points[i];
    EXPECT_DOUBLE_EQ(point.X, corners[i].X);
    EXPECT_DOUBLE_EQ(point.Y, corners[i].Y);
    // X and Y are put in from the point itself, so this tests its remaining fields, the handles,
    // without repeating the tolerance.
    EXPECT_EQ(point, TBezierNodeData::Corner(point.X, point.Y));
  }
}

class HostExport : public TLinkedHostTest {
 protected:
  HostExport() {
    Host.Open({});
    Box.Curve.AddPathRectangle({1, 2}, {10, -20});
    Lines.Curve.AddPathLine({1, 2}, {3, 4});
    // The second path stays empty, and the third gets a curve. The first must leave no member
    // behind, and the second is written by its end nodes alone, (5, 6) and (7, 8).
    Lines.Curve.AddPath({});
    Lines.Curve.AddPath({});
    Lines.Curve.Path[2].AddSegment(TVexoOneSegment::MakeCurve({5, 6}, {0, 9}, {9, 0}, {7, 8}));
  }

  std::vector<TItem>& Added() { return Host.Document().Added; }

  TVexoOneShape Box;
  TVexoOneShape Lines;
};

TEST_F(HostExport, WritesOnePathAsAPolylineAndSeveralAsACompoundPath) {
  for (int round = 0; round < 2; ++round) {
    // The shape without paths in the middle adds no item, so three shapes give two.
    EXPECT_FALSE(CreateShapeInDocument(Link, TVexoShapes{.Shape = {Box, {}, Lines}}).Refused);
    ASSERT_THAT(Added(), SizeIs(2));
    ExpectPolyline(Added()[0], {{1, -20}, {1, 2}, {10, 2}, {10, -20}, {1, -20}});
    EXPECT_EQ(Added()[1].Kind, CompoundPathKind);
    ASSERT_THAT(Added()[1].Members, SizeIs(2));
    ExpectPolyline(Added()[1].Members[0], {{1, 2}, {3, 4}});
    ExpectPolyline(Added()[1].Members[1], {{5, 6}, {7, 8}});

    Added().clear();
    Host.AnswerOddly();
  }
}

TEST_F(HostExport, NamesTheNewItemOfAPathAndOfACompoundPath) {
  EXPECT_EQ(ReadPageItemType(CreateShapeInDocument(Link, Box.Curve.Path[0]).Item), PathKind);
  EXPECT_EQ(ReadPageItemType(CreateShapeInDocument(Link, Lines).Item), CompoundPathKind);
  // A whole shape of one path is written as well, as the count of three shows, but its item is not
  // handed back.
  EXPECT_FALSE(CreateShapeInDocument(Link, Box).Item);
  EXPECT_THAT(Added(), SizeIs(3));
}

TEST_F(HostExport, TakesFourTripsForEachFurtherPoint) {
  const auto write = [&] { EXPECT_FALSE(CreateShapeInDocument(Link, Box).Refused); };
  const int few = TripsOf(write);
  // The box has four segments, so this adds 50 points. Taking the difference removes the cost that
  // does not depend on their number.
  Box.Curve.Path[0].Segment.resize(4 + 50);
  EXPECT_EQ(TripsOf(write) - few, 4 * 50);
}

TEST_F(HostExport, TellsOfAnyRefusalAndGoesOnWithTheNextShape) {
  TVexoShapes shapes{.Shape = {Box, Lines}};
  const auto write = [&] { return CreateShapeInDocument(Link, shapes).Refused; };
  WithEachCallFailing(write, [&] {
    Added().clear();
    // Box follows once more at the end: whichever call fails before it, the last item must still
    // be complete with its five points.
    shapes.Shape = {Box, Lines, Box};
    EXPECT_TRUE(write());
    ASSERT_FALSE(Added().empty());
    EXPECT_THAT(Added().back().Points, SizeIs(5));
  });

  Host.CloseDocuments();
  EXPECT_TRUE(write());
  EXPECT_TRUE(CreateShapeInDocument(THostLink(), Box).Refused);
}

}  // namespace
}  // namespace vexo
