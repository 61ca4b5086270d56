// The rules behind the dialog's position, size and scale fields, and the numbers that it lists.
// `drawRect` is always the job's unscaled bounds.
#pragma once

#include <cstdint>

#include "plot/core/job.h"

namespace vexo {

// The values are list indices; any other puts the job at the origin.
enum class TAlignPreset { LeftBottom, RightBottom, Center, LeftTop, RightTop, None, CenterBottom };

// In whole mm from the cutter's origin; negative for a job that is larger than the sheet.
TPlanePoint<int> AlignedPosition(TAlignPreset preset, const TCMXRect& drawRect,
                                 const TJobPlacement& placement, const TParameters& parameters);

inline constexpr double MinSizeScalePercent = 10;
inline constexpr double MaxSizeScalePercent = 200;

struct TSizeFields {
  double SizeW = 0;         // mm
  double SizeH = 0;         // mm
  double SizeWScale = 100;  // percent
  double SizeHScale = 100;  // percent

  bool operator==(const TSizeFields&) const = default;
};

enum class TSizeField { SizeW, SizeH, SizeWScale, SizeHScale, SizeScaleLock };
enum class TProportions { Free, Locked };

// The fields for a job at these scales.
TSizeFields SizeFieldsAt(const TCMXRect& drawRect, double sizeWScale, double sizeHScale);

// The fields after the user has changed one, which keeps its value; the others stop at the limits
// of the scale. A size typed for an axis on which the job has no extent leaves the scale as it is.
TSizeFields FollowSizeChange(TSizeField changed, TSizeFields fields, const TCMXRect& drawRect,
                             TProportions proportions);

// The values are list indices.
enum class TListUnit { Millimetre, Metre, Inch };

// A width or height for the colour list, cut to three decimals of the unit.
double ListedSize(std::int64_t units, TListUnit unit);

// For the summary of a profile. A value that has only two decimals keeps them.
double CutToTwoDecimals(double value);

}  // namespace vexo
