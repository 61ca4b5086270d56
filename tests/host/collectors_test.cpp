/*
 * Checks both ways of collecting shapes from a host document: walking the selection item by item,
 * and saving to a temporary file that is then parsed. The fixtures place items in the host, run a
 * collector through the link and compare nodes, colours, bounds and progress in millimetres,
 * percent and bytes. Helpers flatten the nested result into plain number lists, so that one
 * matcher can compare it. Two tests repeat the collection with host calls failing, and expect an
 * empty result wherever it would not be complete.
 */
#include "host/collectors.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "base/failure.h"
#include "platform/files.h"
#include "standin/sample_sign.h"
#include "support/lettering.h"
#include "support/linked_host.h"

namespace vexo {
namespace {

using namespace standin;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

using TNumbers = std::vector<double>;

const TBoundRect Box{10, -20, 40, 30};

TNumbers Anchors(const TSbpData& subPath) {
  TNumbers numbers;
  for (const TBezierNodeData& node : subPath.Bezier)
    numbers.insert(numbers.end(), {node.X, node.Y});
  return numbers;
}

TNumbers Coordinates(const TShapeData& data) {
  TNumbers numbers;
  for (const TOneShapeData& shape : data.Shape)
    for (const TSbpData& subPath : shape.Sbp)
      for (const auto& [x, y, plx, ply, prx, pry] : subPath.Bezier)
        numbers.insert(numbers.end(), {x, y, plx, ply, prx, pry});
  return numbers;
}

std::vector<std::size_t> SubPathCounts(const TShapeData& data) {
  std::vector<std::size_t> counts;
  for (const TOneShapeData& shape : data.Shape) counts.push_back(shape.Sbp.size());
  return counts;
}

auto Near(const TNumbers& expected, double toleranceMm = 1e-9) {
  return Pointwise(DoubleNear(toleranceMm), expected);
}

std::vector<TItem> EveryKindOfItem() {
  const TItem square = RectangleItem(Box, TCmyk{0, 100, 0, 0});
  return {square, GroupItem({OtherItem(Box), GroupItem({CompoundItem({square, square})})}),
          PolygonItem({{0, 0}, {5, 5}}, TEnds::Open, TRgb{1, 2, 3})};
}

class SelectionCollector : public TLinkedHostTest {
 protected:
  // Returns Data itself, so a result that must outlive the next call has to be copied.
  TShapeData& Collect(std::vector<TItem> items, const TCollectorOptions& options = {}) {
    Select(std::move(items));
    CollectFromSelection(Link, Data, options);
    return Data;
  }

  TShapeData Data;
};

TEST(Collectors, ReportNoHostNoDocumentAndNoSelectionUnlessSilent) {
  THostLink link;
  const auto expectReports = [&] {
    for (const auto collect : {CollectFromSelection, CollectViaTempAiFile}) {
      int reports = 0;
      const TCollectorFeedback feedback{.OnNothingSelected = [&] { ++reports; }};
      // Starts with a shape in it, so that a collector which returns early without emptying it is
      // noticed.
      TShapeData data = Lettering(1);
      collect(link, data, {}, feedback);
      collect(link, data, {.Silent = true}, feedback);
      EXPECT_EQ(reports, 1);
      EXPECT_THAT(data.Shape, IsEmpty());
    }
  };
  expectReports();
  // The link was made before the host and must find it later.
  TStandInHost host;
  expectReports();
  host.Open({});
  expectReports();
}

TEST_F(SelectionCollector, ReadsAnchorsAndHandlesAndRepeatsTheStartOfAClosedPath) {
  const std::vector<TBezierNodeData> points{{1, 2, 3, 4, 5, 6}, {-7, 8, 9, 10, 11, 12}};
  Collect({PathItem(points, TEnds::Open), PathItem(points, TEnds::Closed)});

  EXPECT_THAT(Coordinates(Data), Near({1, 2, 3, 4, 5, 6, -7, 8, 9, 10, 11, 12,  //
                                       1, 2, 3, 4, 5, 6, -7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}));
  ASSERT_THAT(SubPathCounts(Data), ElementsAre(1, 1));
  EXPECT_FALSE(Data.Shape[0].Sbp[0].Closed);
  EXPECT_TRUE(Data.Shape[1].Sbp[0].Closed);
  EXPECT_TRUE(Data.Shape[0].Sbp[0].IsCurve);
  EXPECT_EQ(Data.FileName, Host.Document().FullName);
}

TEST_F(SelectionCollector, ReadsADocumentThatWasNeverSaved) {
  Host.Open({.Selection = {RectangleItem(Box)}, .FullName = L""});
  Data.FileName = L"the last one";
  CollectFromSelection(Link, Data);
  EXPECT_THAT(SubPathCounts(Data), ElementsAre(1));
  EXPECT_EQ(Data.FileName, L"");
}

TEST_F(SelectionCollector, StretchesALonePointAndSkipsAPathWithoutPoints) {
  // An open path of one point gets a second one 0.01 further in x and y. A closed one gets its
  // start repeated instead, at the same place.
  Collect({PolygonItem({{1, 2}}, TEnds::Open), PolygonItem({{3, 4}}, TEnds::Closed),
           PathItem({}, TEnds::Open), PathItem({}, TEnds::Closed)});

  EXPECT_THAT(SubPathCounts(Data), ElementsAre(1, 1, 0, 0));
  EXPECT_THAT(Coordinates(Data), Near({1, 2, 1, 2, 1, 2, 1.01, 2.01, 1, 2, 1, 2,  //
                                       3, 4, 3, 4, 3, 4, 3,    4,    3, 4, 3, 4}));
}

TEST_F(SelectionCollector, TurnsOtherKindsIntoBoxesAndUnknownKindsIntoNothing) {
  for (const int kind : {2, 4, 6, 12}) {
    ASSERT_THAT(SubPathCounts(Collect({OtherItem(Box, kind)})), ElementsAre(1));
    const TSbpData& subPath = Data.Shape[0].Sbp[0];
    EXPECT_THAT(Anchors(subPath), Near({10, -20, 40, -20, 40, 30, 10, 30, 10, -20}));
    EXPECT_TRUE(subPath.Closed && !subPath.IsCurve);
  }

  // Its height cannot be read, so it adds nothing to the bounds, which span 0, 1 to 6, 7 from the
  // first two items alone. Its path is still collected.
  TItem nowhere = RectangleItem({-500, -500, 500, 500});
  nowhere.Refuses = "Height";
  Collect({OtherItem({0, 1, 2, 3}, 0), OtherItem({4, 5, 6, 7}, 13), nowhere});
  EXPECT_THAT(SubPathCounts(Data), ElementsAre(0, 0, 1));
  const auto [left, bottom, right, top] = Data.BoundBox;
  EXPECT_THAT((TNumbers{left, bottom, right, top}), Near({0, 1, 6, 7}));
}

TEST_F(SelectionCollector, AGroupIsColouredByItsLastPathAndACompoundPathByItsFirst) {
  // The number is both the red component and the left edge, so the first X of a sub-path tells
  // which square it came from.
  const auto square = [](double red) { return RectangleItem({red, 0, 9, 9}, TRgb{red}); };
  const TItem compound = CompoundItem({square(2), square(3)});
  Collect({compound, GroupItem({square(1), GroupItem({compound}), OtherItem({4, 0, 9, 9})})});

  ASSERT_THAT(SubPathCounts(Data), ElementsAre(2, 4));
  EXPECT_EQ(Data.Shape[0].Color, 2);
  // The last path in the group is the compound one, which takes the colour of its first square, 2.
  // The box at 4 is no path and does not count.
  EXPECT_EQ(Data.Shape[1].Color, 2);
  TNumbers order;
  for (const TSbpData& subPath : Data.Shape[1].Sbp) order.push_back(subPath.Bezier[0].X);
  EXPECT_THAT(order, Near({1, 2, 3, 4}));
}

TEST_F(SelectionCollector, TakesTheFillThenTheStrokeAndKeepsEachComponentInItsByte) {
  // Components are held between 0 and 255 and cut to whole numbers: {300, -5, 0.9} gives 255, 0,
  // 0. For {100, 0, 50, 50} blue is 255 * 0.5 * 0.5 = 63.75, cut to 0x3F. A black fill is still a
  // colour and hides the stroke; a fill that is absent or cannot be read lets the stroke through.
  const struct {
    TPaint Fill, Stroke;
    const char* Refuses;
    TColor Expected;
  } cases[] = {{TRgb{255, 128, 0}, TRgb{1, 1, 1}, "", 0x0080FF},
               {TRgb{300, -5, 0.9}, {}, "", 0x0000FF},
               {TCmyk{0, 50, 0, 0}, {}, "", 0xFF7FFF},
               {TCmyk{100, 0, 50, 50}, {}, "", 0x3F7F00},
               {TCmyk{0, 0, 0, 100}, TRgb{1, 1, 1}, "", 0},
               {{}, TCmyk{}, "", 0xFFFFFF},
               {TRgb{9, 9, 9}, TRgb{1, 2, 3}, "FillColor", 0x030201},
               {{}, {}, "", 0}};
  for (const auto& [fill, stroke, refuses, expected] : cases) {
    for (const int kind : {PathKind, PictureKind}) {
      Collect({{.Kind = kind, .Fill = fill, .Stroke = stroke, .Refuses = refuses}});
      EXPECT_EQ(Data.Shape.at(0).Color, expected);
    }
  }
}

TEST_F(SelectionCollector, ACoordinateBeyondTheIntegersEmptiesTheCollection) {
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -214749.0}) {
    const TItem badHandle = PathItem({{0, 0, 0, 0, 0, bad}}, TEnds::Open);
    EXPECT_THAT(Collect({RectangleItem(Box), badHandle}).Shape, IsEmpty());
  }
  // 214749 * 10000 is 2147490000, above the largest int, 2147483647, while 214748 * 10000 stays
  // below it.
  EXPECT_THAT(Collect({OtherItem({0, 0, 214749, 1})}).Shape, IsEmpty());
  EXPECT_THAT(SubPathCounts(Collect({OtherItem({0, 0, 214748, 1})})), ElementsAre(1));
}

TEST_F(SelectionCollector, FollowsItsOptions) {
  const std::vector<TItem> items{RectangleItem(Box), OtherItem(Box)};
  const TNumbers exact = Coordinates(Collect(items));
  EXPECT_EQ(Data.Shape.at(0).Sbp.at(0).Length, 0);

  Collect(items, {.ReadLengths = true, .ReadGeometry = false});
  ASSERT_THAT(SubPathCounts(Data), ElementsAre(1, 1));
  EXPECT_THAT(Coordinates(Data), IsEmpty());
  // The perimeter of Box, 2 * (30 + 50).
  EXPECT_NEAR(Data.Shape[0].Sbp[0].Length, 160, 1e-9);
  EXPECT_EQ(Data.Shape[1].Sbp[0].Length, 0);

  TNumbers middle = exact;
  // Jitter adds between 0 and 0.01 to a coordinate, so the result lies within 0.005 of this
  // middle. The repeated start must move together with the first node, or the path would no longer
  // close.
  for (double& coordinate : middle) coordinate += 0.005;
  EXPECT_NE(Coordinates(Collect(items, {.Jitter = true})), exact);
  EXPECT_THAT(Coordinates(Data), Near(middle, 0.005001));
  EXPECT_EQ(Data.Shape[0].Sbp[0].Bezier.front(), Data.Shape[0].Sbp[0].Bezier.back());
}

TEST_F(SelectionCollector, ReadsTheSampleSignAlikeFromOddAnswersAndReportsProgress) {
  const TShapeData plain = Collect(SampleSign().Selection);
  ASSERT_THAT(SubPathCounts(plain), ElementsAre(6, 1, 1, 1, 13));

  std::vector<int> progress;
  Host.AnswerOddly();
  CollectFromSelection(Link, Data, {}, {.OnProgress = [&](int at) { progress.push_back(at); }});
  EXPECT_EQ(Coordinates(Data), Coordinates(plain));
  EXPECT_EQ(Data.BoundBox, plain.BoundBox);
  EXPECT_EQ(Data.Shape.at(0).Color, MakeColor(230, 126, 0));
  // Item i of the five is reported as i * 100 / 5.
  EXPECT_THAT(progress, ElementsAre(0, 20, 40, 60, 80));
}

TEST_F(SelectionCollector, TakesFourTripsForEachFurtherPoint) {
  const auto tripsFor = [&](std::size_t points) {
    return TripsOf(
        [&] { Collect({PolygonItem(std::vector<TNodeSimple>(points), TEnds::Closed)}); });
  };
  // The difference removes the cost that does not depend on the points: 100 more points at 4 calls
  // each make 400.
  EXPECT_EQ(tripsFor(103) - tripsFor(3), 400);
}

TEST_F(SelectionCollector, IsCompleteOrEmptyWhicheverCallFails) {
  const TShapeData complete = Collect(EveryKindOfItem());
  ASSERT_THAT(SubPathCounts(complete), ElementsAre(1, 3, 1));
  int emptied = 0;
  const auto collect = [&] { Attempt([&] { CollectFromSelection(Link, Data); }); };
  WithEachCallFailing(collect, [&] {
    // Data starts out complete, so a failure that left it untouched would look like success. The
    // count of emptied results below guards against that.
    Data = complete;
    collect();
    emptied += Data.Shape.empty();
    if (!Data.Shape.empty()) {
      EXPECT_EQ(Coordinates(Data), Coordinates(complete));
    }
  });
  // Three squares have 12 points and the open polygon 2, which makes 14, at 4 calls each. A
  // failure in one of these must empty the result.
  EXPECT_GT(emptied, 4 * 14);  // at least the calls for the points
}

class SavedDocumentCollector : public SelectionCollector {
 protected:
  SavedDocumentCollector() { CreateFolderPath(L"C:\\Vexo\\temp"); }
};

TEST_F(SavedDocumentCollector, ReadsTheSamePathsAsTheWalkAndClosesItsDocument) {
  const TShapeData walked = Collect(SampleSign().Selection);
  TShapeData saved;
  int furthest = 0;
  CollectViaTempAiFile(Link, saved, {},
                       {.OnProgress = [&](int at) { furthest = std::max(furthest, at); }});

  ASSERT_THAT(SubPathCounts(saved), ElementsAre(6, 1, 1, 13));  // the picture is not in the file
  // Without the picture the last shape moves from index 4 to 3. The tolerance allows for about one
  // step of 0.0001 between file and walk.
  for (std::size_t i = 0; i < 13; ++i)
    EXPECT_THAT(Anchors(saved.Shape[3].Sbp[i]), Near(Anchors(walked.Shape[4].Sbp[i]), 0.00011));
  EXPECT_EQ(furthest, 70);
  EXPECT_EQ(Host.DocumentCount(), 1);
}

TEST_F(SavedDocumentCollector, LeavesNoShapeAndNoDocumentWhicheverCallFails) {
  Select(EveryKindOfItem());
  const auto collect = [&] { Attempt([&] { CollectViaTempAiFile(Link, Data); }); };
  const auto rehearse = [&] {
    collect();
    // The group has 2 sub-paths here and 3 in the walk, since its item of another kind is not in
    // the file.
    EXPECT_THAT(SubPathCounts(Data), ElementsAre(1, 2, 1));
  };
  WithEachCallFailing(rehearse, [&] {
    collect();
    EXPECT_THAT(Data.Shape, IsEmpty());  // though the rehearsal's file is still there
    EXPECT_EQ(Host.DocumentCount(), 1);
  });
}

TEST_F(SavedDocumentCollector, ReportsAMissingFile) {
  std::wstring message;
  LoadAiFile(L"C:\\missing.ai", Data,
             {.OnMessage = [&](const std::wstring& text) { message = text; }});
  EXPECT_EQ(message, L"Ошибка открытия файла");
}

}  // namespace
}  // namespace vexo
