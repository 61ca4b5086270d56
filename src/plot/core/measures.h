// Lengths, directions and percentages on the integer points of the plot records.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "plot/core/records.h"

namespace vexo {

// Angles that differ by less than this many radians are equal: the rest is rounding noise.
inline constexpr double AngleTolerance = 1e-9;

// The whole units in `percent` % of a coordinate or an extent.
inline int PercentOf(std::int64_t units, double percent) {
  return Trunc(static_cast<double>(units) * percent / 100);
}

inline bool IsClosed(std::span<const TCollectorPoint> path) {
  return path.size() > 1 && path.front() == path.back();
}

// Exact; it fits because no coordinate of a normalised job is negative.
inline std::int64_t SquaredUnits(TCollectorPoint from, TCollectorPoint to) {
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  return dx * dx + dy * dy;
}

inline double SquaredDistanceMm(TCollectorPoint from, TCollectorPoint to) {
  const double dx = ToMm(std::int64_t{to.X} - from.X);
  const double dy = ToMm(std::int64_t{to.Y} - from.Y);
  return dx * dx + dy * dy;
}

inline double DistanceMm(TCollectorPoint from, TCollectorPoint to) {
  return std::sqrt(SquaredDistanceMm(from, to));
}

// In whole units.
inline int GetDistance(TCollectorPoint from, TCollectorPoint to) {
  return ToUnits(DistanceMm(from, to));
}

// The pen-up travel from the end of `previous` to the start of `next`.
inline double GetGapMm(const TCMXOneRecord& next, const TCMXOneRecord& previous) {
  return DistanceMm(previous.Point.back(), next.Point.front());
}

// In (-pi, pi]; from a point to itself it is -pi/2.
double GetAngle(TCollectorPoint from, TCollectorPoint to);

// The same direction in [0, 2 pi).
double PositiveAngle(double angle);

// The shorter turn from one direction to the other, anticlockwise positive. Half a turn is
// anticlockwise when it starts from the smaller positive angle.
double GetAngleDiff(double fromAngle, double toAngle);

}  // namespace vexo
