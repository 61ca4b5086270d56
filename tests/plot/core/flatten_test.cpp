/*
 * Checks how curves become polylines and how these are thinned afterwards. Flattening reads the
 * nodes of a record and fills its points, bounds and, on request, its length; simplifying then
 * works on the points alone. The anchors have to survive the first step, and corners and reversals
 * the second.
 */
#include "plot/core/flatten.h"

#include <gmock/gmock.h>

#include "paths.h"
#include "plot/core/simplify.h"

namespace vexo {
namespace {

// An arch 64 mm wide, then 30 mm straight down.
TCMXOneRecord ArchAndLeg() {
  // Seven nodes make two segments. The leg is straight because its control points lie on its ends.
  return {.Node = PathMm({{0, 0}, {0, 64}, {64, 64}, {64, 0}, {64, 0}, {64, -30}, {64, -30}})};
}

TEST(RecordFlattening, KeepsTheAnchorsAndSubdividesOnlyCurves) {
  TCMXOneRecord record = ArchAndLeg();
  FlattenCMXRecord(record, {15, 1e4}, TRecordLength::Measure);
  // The points (10, 36) and (54, 36) are the curve at one quarter and three quarters of its
  // parameter. Its top at (32, 48) is not among them, so the bounds end at 36: they enclose the
  // points and not the true curve.
  EXPECT_EQ(record.Point, PathMm({{0, 0}, {10, 36}, {54, 36}, {64, 0}, {64, -30}}));
  EXPECT_EQ(record.BoundBox, RectMm(0, -30, 64, 36));
  EXPECT_NEAR(record.Length, 2 * std::hypot(10, 36) + 44 + 30, 1e-9);

  FlattenCMXRecord(record, {4, 0});
  EXPECT_EQ(record.Point.size(), 3U + 32);
  // The length measured before is not kept: a run without Measure leaves 0.
  EXPECT_EQ(record.Length, 0);
}

TEST(RecordFlattening, ReportsEachPercentageOnceAndStopsShortOfAHundred) {
  // With 400 records four of them share each percentage, so a report for each record would give
  // far more than 99.
  std::vector<TCMXOneRecord> records(400, ArchAndLeg());
  std::vector<int> reports;
  FlattenCMXRecords(records, {1, 0}, TRecordLength::Skip,
                    TCMXProgress([&](int percent) { reports.push_back(percent); }));
  ASSERT_EQ(reports.size(), 99U);
  EXPECT_EQ(reports.front(), 1);
  EXPECT_EQ(reports.back(), 99);
}

TEST(PointReduction, DropsOnlyWhatAChordCanStandFor) {
  // The strip follows the direction of the first step and reaches 0.5 to either side for a
  // tolerance of 1. A point at 0.5 is still inside, so (8, 0) goes; at 0.51 it stays, although the
  // chord would pass only 0.255 from it.
  const struct {
    const char* Name;
    TPath Points;
    TPath Kept;
  } cases[] = {
      {"one point", PathMm({{1, 1}}), PathMm({{1, 1}})},
      {"the last but one always stays", PathMm({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}),
       PathMm({{0, 0}, {3, 0}, {4, 0}})},
      {"corners", PathMm({{0, 0}, {5, 0}, {9, 0}, {9, 5}, {9, 9}, {0, 9}, {0, 0}}),
       PathMm({{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}})},
      {"on the strip's edge", PathMm({{0, 0}, {8, 0}, {16, 0.5}, {16, 9}}),
       PathMm({{0, 0}, {16, 0.5}, {16, 9}})},
      {"off the strip, near the chord", PathMm({{0, 0}, {8, 0}, {16, 0.51}, {16, 9}}),
       PathMm({{0, 0}, {8, 0}, {16, 0.51}, {16, 9}})},
      {"a doubled first point has no strip", PathMm({{0, 0}, {0, 0}, {9, 0}, {9, 9}, {0, 9}}),
       PathMm({{0, 0}, {9, 0}, {9, 9}, {0, 9}})},
  };
  for (const auto& [name, points, kept] : cases) {
    TCMXOneRecord record{.Point = points};
    SimplifyRecordPoints(record, 1);
    EXPECT_EQ(record.Point, kept) << name;
  }
}

TEST(PointReduction, KeepsAStrokeThatDoublesBack) {
  // The stroke turns at 100 and ends short of its start, on it, or beyond it. All of that lies on
  // one line, so a test of distance alone would drop the turning point and shorten the cut.
  for (const double backTo : {50, 0, -50}) {
    const TPath points = PathMm({{0, 0}, {100, 0}, {backTo, 0}, {backTo, 50}});
    TCMXOneRecord record{.Point = points};
    SimplifyRecordPoints(record, 1);
    EXPECT_EQ(record.Point, points);
  }
}

}  // namespace
}  // namespace vexo
