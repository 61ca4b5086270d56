#include "shapes/host_import.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/linked_host.h"
#include "support/windows_test.h"

namespace vexo {
namespace {

using namespace standin;

const TRectDbl Box{10, -20, 40, 30};

TItem Square(double red = 0) { return RectangleItem({10, -20, 40, 30}, TRgb{red}); }

// Works on its own copy of the item and gives back one on which the named member fails when it is
// asked for.
TItem Refusing(TItem item, const char* member) {
  item.Refuses = member;
  return item;
}

MATCHER_P2(IsAt, x, y, "") { return std::hypot(arg.X - x, arg.Y - y) < 1e-9; }

void ExpectLine(const TVexoOneCurve& curve, TNodeSimple start, TNodeSimple end) {
  ASSERT_EQ(curve.Path.size(), 1u);
  ASSERT_EQ(curve.Path[0].Segment.size(), 1u);
  EXPECT_THAT(curve.Path[0].Segment[0].StartNode, IsAt(start.X, start.Y));
  EXPECT_THAT(curve.Path[0].Segment[0].EndNode, IsAt(end.X, end.Y));
}

void ExpectBox(const TRectDbl& box, const TRectDbl& expected) {
  EXPECT_THAT((TNodeSimple{box.Left, box.Bottom}), IsAt(expected.Left, expected.Bottom));
  EXPECT_THAT((TNodeSimple{box.Right, box.Top}), IsAt(expected.Right, expected.Top));
}

class HostImport : public TLinkedHostTest {
 protected:
  TVexoShapes Import(std::vector<TItem> items, TClippedArt clipped = TClippedArt::Ignore) {
    Select(std::move(items));
    TVexoShapes shapes;
    EXPECT_EQ(Importer.ReadSelection(Link, shapes, clipped), TImportOutcome::Imported);
    return shapes;
  }

  TVexoOneCurve CurveOf(TItem item, TClippedArt clipped = TClippedArt::Ignore) {
    return Import({std::move(item)}, clipped).Shape.at(0).Curve;
  }

  TShapeImport Importer;
};

TEST_F(HostImport, MakesASegmentOfEachPairOfPoints) {
  // A row holds the point, its handle towards the previous point and its handle towards the next.
  // A segment takes the second handle of its start and the first handle of its end: (30, 0) to
  // (30, 40) gets (31, 5) and (33, 35).
  const std::vector<TBezierNodeData> points{
      {0, 0, -1, -2, 0, 0}, {30, 0, 30, 0, 31, 5}, {30, 40, 33, 35, 30, 40}};
  const TVexoOnePath closed = CurveOf(PathItem(points, TEnds::Closed)).Path.at(0);
  ASSERT_EQ(closed.Segment.size(), 3u);
  EXPECT_TRUE(closed.MarkedClosed && closed.Closed() && !closed.Approximated());
  // Both handles of this segment lie on their own points, which makes it straight.
  EXPECT_EQ(closed.Segment[0].Type_, TSegmentType::Straight);
  EXPECT_THAT(closed.Segment[1].StartNode, IsAt(30, 0));
  EXPECT_THAT(closed.Segment[1].StartControlNode, IsAt(31, 5));
  EXPECT_THAT(closed.Segment[1].EndControlNode, IsAt(33, 35));
  // The closing segment leads back to the first point and so uses that point's (-1, -2). An open
  // path lacks it and has two segments.
  EXPECT_THAT(closed.Segment[2].EndControlNode, IsAt(-1, -2));

  EXPECT_EQ(CurveOf(PathItem(points, TEnds::Open)).Path.at(0).Segment.size(), 2u);
  EXPECT_THAT(CurveOf(PathItem({}, TEnds::Open)).Path.at(0).Segment, IsEmpty());
  // The nodes are in millimetres, but this length is in points: 25.4 mm are one inch, or 72
  // points.
  EXPECT_NEAR(CurveOf(PolygonItem({{0, 0}, {25.4, 0}}, TEnds::Open)).Path.at(0).LengthFromCDR, 72,
              1e-9);
}

TEST_F(HostImport, GivesEachShapeItsItemItsBoxAndTheColourOfItsLastPath) {
  Host.AnswerOddly();
  const TVexoShapes shapes =
      Import({CompoundItem({Square(1), Square(2), Square(3)}), OtherItem({50, 60, 70, 80})});
  ASSERT_EQ(shapes.Shape.size(), 2u);
  EXPECT_EQ(shapes.Shape[0].Curve.Path.size(), 3u);
  EXPECT_EQ(shapes.Shape[0].Color, (TShapeColor{-1, 3, 0}));
  EXPECT_EQ(shapes.Shape[1].Color, (TShapeColor{-1, 0, 0}));
  ExpectBox(shapes.BoundBox, {10, -20, 70, 80});

  const TVexoOnePath& box = shapes.Shape[1].Curve.Path.at(0);
  ASSERT_EQ(box.Segment.size(), 4u);
  // A picture has no outline of its own and is read as its box, with the top left corner second.
  EXPECT_THAT(box.Segment[1].StartNode, IsAt(50, 80));
  EXPECT_EQ(ReadPageItemType(std::any_cast<TDispatch>(shapes.Shape[1].OriginalPointer)),
            PictureKind);
}

TEST_F(HostImport, ReadsOnlyTheMaskOfASelectedClipGroup) {
  TItem clip = GroupItem({Square(), OtherItem({0, 0, 1, 1}, 13), CompoundItem({Square()})});
  EXPECT_EQ(CurveOf(clip).Path.size(), 3u);
  // Clipped, the group yields its first member alone unless the contents are asked for. The rule
  // holds for the selected item itself: inside another group, the same clip group is read in full.
  clip.Clipped = true;
  EXPECT_EQ(CurveOf(clip).Path.size(), 1u);
  EXPECT_EQ(CurveOf(clip, TClippedArt::Read).Path.size(), 3u);
  EXPECT_EQ(CurveOf(GroupItem({clip})).Path.size(), 3u);
}

TEST_F(HostImport, PutsAPlaceholderWhereAnItemCannotBeRead) {
  TItem notFinite = Square();
  notFinite.Points[2].plx = std::nan("");
  for (const TItem& item : {OtherItem(Square().Box, 0), notFinite,
                            GroupItem({Square(), Refusing(Square(), "PathPoints")})}) {
    const TVexoShapes shapes = Import({item, Square()});
    // The placeholder is a line without length in the middle of the item's box: (10 + 40) / 2 = 25
    // and (-20 + 30) / 2 = 5. One unreadable member turns a whole group into a placeholder, and
    // the item after it is still read.
    ExpectLine(shapes.Shape.at(0).Curve, {25, 5}, {25, 5});
    EXPECT_EQ(shapes.Shape.at(1).Curve.Path.at(0).Segment.size(), 4u);
  }

  // Without a width there is no middle to compute, so the placeholder is a tiny line at the
  // origin.
  const TVexoOneCurve sizeless = CurveOf(Refusing(OtherItem(Square().Box), "Width"));
  ExpectLine(sizeless, {0, 0}, {0.01, 0.01});
  ExpectBox(sizeless.BoundBox, {0, 0, 0.01, 0.01});
}

TEST_F(HostImport, ReportsAnEmptySelectionAndTheStepThatFailed) {
  PutFile(LanguageFile, "[Language]\r\nSelect shapes.=Formen markieren.\r\n");
  TTranslation translation;
  TVexoShapes shapes;
  int itemsBegun = 0;
  const auto expectMessage = [&](const std::wstring& caption, const std::wstring& text) {
    const auto confirm = [&](TWindow box) {
      EXPECT_EQ(box.Text(), caption);
      box.Click(L"OK");
    };
    Drive([&] { CollectDataFromSelection(Link, translation, shapes, {}, [&] { ++itemsBegun; }); },
          {{text, confirm}});
    EXPECT_THAT(shapes.Shape, IsEmpty());
  };
  expectMessage(L"Vexo 6", L"Formen markieren.");

  // The middle item fails. The first had been read by then, yet no shapes are kept, and the third
  // is not begun, so the count stops at 2.
  Select({Square(), Refusing(Square(), "Position"), Square()});
  expectMessage(L"Vexo",
                L"Bad shapes or parameters! Can not process.\r"
                L"Try to create new document and paste your shapes in it.\r"
                L"Debug: CollectDataFromSelectionCheckPosition");
  EXPECT_EQ(itemsBegun, 2);

  for (const int call : {5, 7}) {  // after the check's three: the activation, and the selection
    Host.FailCall(call);
    expectMessage(L"Vexo", L"\rDebug: CollectDataFromSelectionAssignSelection");
  }
}

TEST_F(HostImport, AddsSingleItems) {
  Select({Square(7)});
  const TDispatch item = Link.SelectedItems().at(0);
  TVexoShapes shapes;
  Importer.AddShapeFromCDR(shapes, item, TBoxUpdate::ReCalculate);
  // This way in does not fill the colour as ReadSelection does: the red of 7 is absent, and the
  // second field stays at -1.
  EXPECT_EQ(shapes.Shape.at(0).Color, (TShapeColor{-1, -1, 1}));
  EXPECT_EQ(shapes.Shape[0].Curve.Path.at(0).Segment.size(), 4u);
  ExpectBox(shapes.BoundBox, Box);
  EXPECT_THAT(Importer.CreatePathFromSbp(item, TPathDetail::OnlyBounds).Segment, IsEmpty());
}

TEST_F(HostImport, FetchesEachPointOnce) {
  const int few = TripsOf([&] { CurveOf(PathItem(std::vector<TBezierNodeData>(2), {})); });
  const int many = TripsOf([&] { CurveOf(PathItem(std::vector<TBezierNodeData>(52), {})); });
  // Between 2 and 52 points, what is spent on the item itself cancels out, leaving four trips for
  // each of the 50 others.
  EXPECT_EQ(many - few, 4 * 50);
}

TEST_F(HostImport, GivesEveryItemAPathOrNoShapeAtAllWhicheverCallFails) {
  Select({Square(), GroupItem({OtherItem(Square().Box), CompoundItem({Square(), Square()})})});
  const auto import = [&] {
    TVexoShapes shapes;
    Importer.ReadSelection(Link, shapes, TClippedArt::Ignore);
    std::vector<std::size_t> pathCounts;
    for (const TVexoOneShape& shape : shapes.Shape) pathCounts.push_back(shape.Curve.Path.size());
    // Undisturbed, the square has one path and the group three. A failure within the group leaves
    // its single placeholder, and one in the selection itself leaves no shapes. A list such as (1,
    // 2) would mean a group read in part.
    EXPECT_THAT(pathCounts, testing::AnyOf(ElementsAre(1, 3), ElementsAre(1, 1), IsEmpty()));
  };
  WithEachCallFailing(import, import);
}

}  // namespace
}  // namespace vexo
