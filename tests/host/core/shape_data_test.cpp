/*
 * Checks how a path's nodes become integer control points, 10000 to the millimetre, and that a
 * path without nodes throws.
 */
#include "host/core/shape_data.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(ControlPolygon, DropsTheOuterHandlesAndTruncatesTowardZero) {
  // A node holds its anchor, then its incoming and its outgoing handle; the nines are the outer
  // handles.
  const TSbpData path{.Bezier = {{-0.00009, 0.00019, 9, 9, 1, 2}, {5, 6, 3, 4, 9, 9}}};
  const std::vector<TCollectorPoint> expected{
      {0, 1}, {10000, 20000}, {30000, 40000}, {50000, 60000}};
  EXPECT_EQ(ToControlPolygon(path), expected);
  EXPECT_THROW(ToControlPolygon({}), std::invalid_argument);
}

}  // namespace
}  // namespace vexo
