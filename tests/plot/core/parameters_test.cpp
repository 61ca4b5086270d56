/*
 * Checks that CorrectParameters pulls out-of-range stored settings to permitted values in place,
 * first with the two scale factors independent and then, on the same already corrected object,
 * with them locked together.
 */
#include "plot/core/parameters.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(PlotParameters, StoredValuesAreBroughtIntoRange) {
  TParameters p{.HPGL = {.TERM = ""},
                .KnifeOffset = 1.5,
                .ScaleFactorX = 250,
                .ScaleFactorY = 20,
                .ScaleFactorLock = false,
                .CurveQualityCombo = TCurveQuality{7},
                .ChangeFirstPointCombo = TFirstPointRule{-1},
                .ChangeFirstPointAngleCombo = TFirstPointAngle{3},
                .SortCombo = TSortMode{3},
                .SortBlockHeight = 0,
                .RollDownValue = -5,
                .CropMark = TCropMark{2}};
  CorrectParameters(p);
  EXPECT_EQ(p.HPGL.DEV + p.HPGL.TERM, "  ");
  EXPECT_EQ(p.KnifeOffset, 1);
  EXPECT_EQ(p.ScaleFactorX, 200);
  EXPECT_EQ(p.ScaleFactorY, 50);
  EXPECT_EQ(p.CurveQualityVal(), 1);
  EXPECT_EQ(p.ChangeFirstPointCombo, TFirstPointRule::None);
  EXPECT_EQ(p.ChangeFirstPointAngleCombo, TFirstPointAngle::Degrees90);
  EXPECT_EQ(p.SortCombo, TSortMode::OptimisedBands);
  EXPECT_EQ(p.SortBlockHeight, 1);
  EXPECT_EQ(p.RollDownValue, 0);
  EXPECT_TRUE(WithCropMarkPreset(p).RotateAxis) << "an unknown crop-mark mode means none";

  // The second round starts from the corrected values: ScaleFactorX is now 200, so the lock has to
  // lift ScaleFactorY from 50 to 200, and an offset below zero ends at 0.
  p.ScaleFactorLock = true;
  p.KnifeOffset = -0.2;
  CorrectParameters(p);
  EXPECT_EQ(p.ScaleFactorY, 200);
  EXPECT_EQ(p.KnifeOffset, 0);
}

}  // namespace
}  // namespace vexo
