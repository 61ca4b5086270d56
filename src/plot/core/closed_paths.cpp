#include "plot/core/closed_paths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "plot/core/measures.h"

namespace vexo {
namespace {

using TPath = std::vector<TCollectorPoint>;

constexpr double RightAngle = std::numbers::pi / 2;
constexpr double MinSplitSegmentMm = 1;
constexpr double MaxStartShiftUnits = 5 * UnitsPerMm;
constexpr double OvercutSlackFactor = 1.1;  // a vertex in the last tenth is far enough

// The point at `distance` along a segment that is `length` long.
TCollectorPoint PointAlong(TCollectorPoint from, TCollectorPoint to, double distance,
                           double length) {
  const auto along = [&](double a, double b) { return Trunc(a + (b - a) * distance / length); };
  return {along(from.X, to.X), along(from.Y, to.Y)};
}

// Turns the ring so that it starts with the first of its cheapest segments.
template <class TCost>
void StartAtCheapest(TPath& ring, const TCost& costOf) {
  std::size_t best = 0;
  double bestCost = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const double cost = costOf(ring[i], ring[i + 1]);
    if (cost >= bestCost) continue;
    best = i;
    bestCost = cost;
  }
  std::rotate(ring.begin(), ring.begin() + best, ring.end() - 1);
  ring.back() = ring.front();
}

// A cut that starts and ends inside a segment leaves the corner before it whole.
void StartInsideFirstSegment(TPath& ring) {
  const double lengthMm = DistanceMm(ring[0], ring[1]);
  if (lengthMm <= MinSplitSegmentMm) return;
  const double length = lengthMm * UnitsPerMm + 1;
  ring[0] = PointAlong(ring[0], ring[1], std::min(length / 2, MaxStartShiftUnits), length);
  ring.push_back(ring[0]);
}

double NextTargetAngle(TFirstPointAngle rule, const TPath& path, double targetAngle) {
  if (rule == TFirstPointAngle::Degrees0) return 0;
  if (rule == TFirstPointAngle::Degrees90) return RightAngle;
  return path.size() > 1 ? GetAngle(path[path.size() - 2], path.back()) : targetAngle;
}

void ChangeFirstPointsByAngle(TPlotJob& job) {
  double targetAngle = job.JobParameters.RotateAxis ? 0 : RightAngle;
  const auto turnInto = [&](TCollectorPoint from, TCollectorPoint to) {
    return std::abs(GetAngleDiff(targetAngle, GetAngle(from, to)));
  };
  for (TCMXOneRecord& record : job.JobOrder) {
    if (IsClosed(record.Point)) {
      StartAtCheapest(record.Point, turnInto);
      StartInsideFirstSegment(record.Point);
    }
    targetAngle =
        NextTargetAngle(job.JobParameters.ChangeFirstPointAngleCombo, record.Point, targetAngle);
  }
}

void ChangeFirstPointsByDistance(TPlotJob& job) {
  TCollectorPoint previousEnd;
  const auto travelTo = [&](TCollectorPoint start, TCollectorPoint) {
    return SquaredDistanceMm(previousEnd, start);
  };
  for (TCMXOneRecord& record : job.JobOrder) {
    if (IsClosed(record.Point)) StartAtCheapest(record.Point, travelTo);
    previousEnd = record.Point.back();
  }
}

// Goes round once more at most.
void ExtendAlongStart(TPath& ring, double overcutMm) {
  const std::size_t segmentCount = ring.size() - 1;
  double doneMm = 0;
  for (std::size_t i = 0; i < segmentCount && OvercutSlackFactor * doneMm <= overcutMm; ++i) {
    const TCollectorPoint from = ring[i];
    const TCollectorPoint to = ring[i + 1];
    const double lengthMm = DistanceMm(from, to);
    if (doneMm + lengthMm >= overcutMm) {
      ring.push_back(PointAlong(from, to, overcutMm - doneMm, lengthMm));
      return;
    }
    ring.push_back(to);
    doneMm += lengthMm;
  }
}

}  // namespace

void ChangeFirstPoints(TPlotJob& job) {
  const TFirstPointRule rule = job.JobParameters.ChangeFirstPointCombo;
  if (rule == TFirstPointRule::ByAngle) ChangeFirstPointsByAngle(job);
  if (rule == TFirstPointRule::ByDistance) ChangeFirstPointsByDistance(job);
}

void AddOvercut(TPlotJob& job) {
  const double overcutMm = job.JobParameters.CloseCurveVal;
  if (job.JobTransform.PassCount > 1 || !job.JobParameters.CloseCurve || overcutMm <= 0) return;
  for (TCMXOneRecord& record : job.JobOrder)
    if (IsClosed(record.Point)) ExtendAlongStart(record.Point, overcutMm);
}

}  // namespace vexo
