/*
 * Measures a job and moves its points in two steps. NormalizeJob subtracts the corner found by
 * CalcJobBounds and scales; OffsetJob then expects bounds that start at the origin and adds
 * position and margin. Each step updates JobBounds along with the points, and subtracts in 64 bits
 * before it narrows to a coordinate.
 */
#include "plot/core/placement.h"

#include "plot/core/measures.h"

namespace vexo {
namespace {

constexpr double SquareMmPerSquareMetre = 1e6;
constexpr int SizeCheckSlackUnits = 5 * UnitsPerMm;
constexpr int KnifeClearanceUnits = UnitsPerMm / 10;

template <class TMove>
void MovePoints(TPlotJob& job, const TMove& move) {
  for (TCMXOneRecord& record : job.JobOrder)
    for (TCollectorPoint& point : record.Point) point = move(point);
}

}  // namespace

void CalcJobBounds(TPlotJob& job, TCMXRect bounds) {
  for (const TCMXOneRecord& record : job.JobOrder) bounds.Widen(record.PointRect);
  job.JobBounds = bounds.IsEmpty() ? TCMXRect{} : bounds;
  // A job of 2000 by 500 mm gives 1,000,000 mm², which is 1 m².
  job.JobArea = ToMm(job.JobBounds.Width()) * ToMm(job.JobBounds.Height()) / SquareMmPerSquareMetre;
}

bool PassesSizeCheck(const TPlotJob& job) {
  // Each axis is checked on its own: a selection 100 mm wide admits a job of up to 105 mm,
  // inclusive.
  return job.JobBounds.Width() <= job.SizeCheckBounds.Width() + SizeCheckSlackUnits &&
         job.JobBounds.Height() <= job.SizeCheckBounds.Height() + SizeCheckSlackUnits;
}

void NormalizeJob(TPlotJob& job) {
  const TCMXRect bounds = job.JobBounds;
  const auto scaled = [&](std::int64_t x, std::int64_t y) -> TCollectorPoint {
    return {PercentOf(x, job.JobTransform.SizeScaleW), PercentOf(y, job.JobTransform.SizeScaleH)};
  };
  MovePoints(job, [&](TCollectorPoint point) {
    const std::int64_t x = point.X;
    const std::int64_t y = point.Y;
    // With edges at 100 and 500, a point at 150 goes to 50, or to 350 when mirrored; the scale
    // comes after.
    return scaled(job.JobParameters.Mirror ? bounds.Right - x : x - bounds.Left, y - bounds.Bottom);
  });
  // The size takes the same truncation as the points, so the outermost point lies exactly on the
  // new bounds.
  const TCollectorPoint size = scaled(bounds.Width(), bounds.Height());
  job.JobBounds = {.Right = size.X, .Top = size.Y};
}

void OffsetJob(TPlotJob& job) {
  const bool rotate = job.JobParameters.RotateAxis;
  const std::int64_t knifeMargin = ToUnits(job.JobParameters.KnifeOffset) + KnifeClearanceUnits;
  const auto placed = [&](std::int64_t across, std::int64_t along) {
    const int x = Narrow(across + job.JobTransform.DX + knifeMargin);
    const int y = Narrow(along + job.JobTransform.DY + knifeMargin);
    return rotate ? TCollectorPoint{y, x} : TCollectorPoint{x, y};
  };

  // With the origin on the right, the way across the media is measured from the job's right edge.
  const std::int64_t right = job.JobBounds.Right;
  MovePoints(job, [&](TCollectorPoint point) {
    return placed(rotate ? right - point.X : point.X, point.Y);
  });
  // The distance across runs from 0 to `right` whether or not it is reversed, so this one call
  // finds the far corner in both cases.
  const TCollectorPoint farCorner = placed(right, job.JobBounds.Top);
  job.JobBounds.Right = farCorner.X;
  job.JobBounds.Top = farCorner.Y;
}

}  // namespace vexo
