#include "base/cubic.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

std::vector<TCollectorPoint> Interior(const TCubic& cubic, TFlatness flatness) {
  std::vector<TCollectorPoint> points;
  SubdivideCubic(cubic, flatness, points);
  return points;
}

constexpr TCubic Arch{{0, 0}, {0, 640000}, {640000, 640000}, {640000, 0}};

TEST(Cubic, AWideToleranceGivesTheQuarterPoints) {
  // B(1/4) = (10/64, 36/64) of the arch's size.
  const std::vector<TCollectorPoint> expected{{100000, 360000}, {540000, 360000}};
  EXPECT_EQ(Interior(Arch, {15, 1e4}), expected);
}

TEST(Cubic, WithoutToleranceTheLimitDecides) {
  EXPECT_EQ(Interior(Arch, {4, 0}).size(), 32U);
  EXPECT_EQ(Interior(Arch, {1, 0}).size(), 4U);
}

TEST(Cubic, AnUnevenCollinearSegmentIsLeftAsItsChord) {
  EXPECT_TRUE(Interior({{0, 0}, {0, 0}, {0, 0}, {100000000, 0}}, {15, 0.01}).empty());
}

TEST(Cubic, SumsNearTheIntegerLimitDoNotWrap) {
  const TCubic far{{MaxInt - 640000, 0}, {MaxInt - 640000, 640000}, {MaxInt, 640000}, {MaxInt, 0}};
  EXPECT_EQ(Interior(far, {15, 1e4}).front().X, MaxInt - 540000);
}

}  // namespace
}  // namespace vexo
