// The cutter's unit, and the two commands that fit on one line. Both come without a line end.
#pragma once

#include <string>

#include "plot/core/job.h"

namespace vexo {

inline constexpr int StepsPerMm = 40;
inline constexpr int UnitsPerStep = UnitsPerMm / StepsPerMm;

using TCutterPoint = TPlanePoint<int>;  // steps

constexpr TCutterPoint ToSteps(TCollectorPoint point) {
  return {point.X / UnitsPerStep, point.Y / UnitsPerStep};
}

// X, the divider and Y.
std::string CoordinateText(TCutterPoint point, const THPGL& hpgl);

// A pen-up move that feeds the media to `distMm` from the origin.
std::string PlotterMoveLine(const TParameters& parameters, int distMm);

// The corner of the placed and scaled job that lies opposite the cutter's origin, along the
// drawing's axes. `drawRect` is the job's unscaled bounds.
TCollectorPoint JobFarCorner(const TCMXRect& drawRect, const TJobTransform& transform);

// A pen-up trip round the rectangle from the origin to `farCorner`; with DrawDots the pen touches
// down at each corner.
std::string JobBoxTraceLine(const TParameters& parameters, TCollectorPoint farCorner);

}  // namespace vexo
