/*
 * Supplies the chord tolerance and adjusts settings in two ways: CorrectParameters pulls stored
 * values into range in place, while the crop mark functions return an altered copy.
 * WithCropMarkPreset replaces the command words and leaves the rotation to WithCropMarkAxes, so
 * that rule stands in one place.
 */
#include "plot/core/parameters.h"

#include <algorithm>

namespace vexo {
namespace {

void ClampScaleFactor(double& percent) {
  percent = std::clamp(percent, MinScaleFactorPercent, MaxScaleFactorPercent);
}

template <class TChoice>
void ClampChoice(TChoice& choice, TChoice last) {
  // Enums compare by their integers, so a stored 9 becomes the last choice and a negative value
  // the first.
  choice = std::clamp(choice, TChoice{}, last);
}

}  // namespace

double TParameters::CurveQualityVal() const {
  switch (CurveQualityCombo) {
    case TCurveQuality::Good:
      return 0.05;
    case TCurveQuality::Normal:
      return 0.1;
    case TCurveQuality::Bad:
      return 0.5;
    case TCurveQuality::Draft:
      return 1;
    default:
      // High lands here, and so does a value that CorrectParameters has not clamped.
      return 0.025;
  }
}

void CorrectParameters(TParameters& parameters) {
  // A settings file cannot hold a lone blank, so an empty value stands for one.
  if (parameters.HPGL.DEV.empty()) parameters.HPGL.DEV = " ";
  if (parameters.HPGL.TERM.empty()) parameters.HPGL.TERM = " ";

  parameters.KnifeOffset = std::clamp(parameters.KnifeOffset, 0.0, MaxKnifeOffsetMm);
  // While the lock is on, X wins and a differing stored Y is lost.
  if (parameters.ScaleFactorLock) parameters.ScaleFactorY = parameters.ScaleFactorX;
  ClampScaleFactor(parameters.ScaleFactorX);
  ClampScaleFactor(parameters.ScaleFactorY);

  ClampChoice(parameters.CurveQualityCombo, TCurveQuality::Draft);
  ClampChoice(parameters.ChangeFirstPointCombo, TFirstPointRule::ByDistance);
  ClampChoice(parameters.ChangeFirstPointAngleCombo, TFirstPointAngle::Degrees90);
  ClampChoice(parameters.SortCombo, TSortMode::OptimisedBands);
  parameters.SortBlockHeight = std::max(parameters.SortBlockHeight, 1);
  parameters.RollDownValue = std::max(parameters.RollDownValue, 0);
}

TParameters WithCropMarkAxes(TParameters parameters) {
  if (parameters.CropMark == TCropMark::RolandGX) parameters.RotateAxis = false;
  return parameters;
}

TParameters WithCropMarkPreset(TParameters parameters) {
  if (parameters.CropMark != TCropMark::RolandGX) return parameters;
  parameters.HPGL = {
      .IN_ = "IN;EC0;", .PU = "PU", .PD = "PD", .END_ = "!PG;!PG-20;", .DEV = ",", .TERM = ";"};
  parameters.OneComandPerCurve = false;
  return WithCropMarkAxes(parameters);
}

}  // namespace vexo
