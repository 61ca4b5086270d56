/*
 * Finds the direction of a vector by quadrant, and tests an edge against a ray for counting
 * crossings.
 */
#include "base/plane.h"

#include <cmath>

namespace vexo {

double DirectionOf(double dx, double dy, double pi) {
  if (dx == 0) return dy > 0 ? pi / 2 : -pi / 2;
  if (dy == 0) return dx > 0 ? 0 : pi;
  const double slope = std::atan(std::abs(dy / dx));
  if (dy > 0) return dx > 0 ? slope : pi - slope;
  // For (-1, -1) the slope is pi/4, which gives -3pi/4.
  return dx > 0 ? -slope : slope - pi;
}

bool CrossesLeftwardRay(TNodeSimple point, TNodeSimple a, TNodeSimple b) {
  constexpr double RaiseMm = 0.0001;
  // Only the local copies are raised. A horizontal edge at the point's height has both ends
  // raised, one by each line, and so does not count as crossed.
  if (point.Y == std::max(a.Y, b.Y)) (a.Y > b.Y ? a : b).Y += RaiseMm;
  if (point.Y == std::min(a.Y, b.Y)) (a.Y < b.Y ? a : b).Y += RaiseMm;

  if (point.Y <= std::min(a.Y, b.Y) || point.Y >= std::max(a.Y, b.Y)) return false;
  if (point.X > std::max(a.X, b.X)) return true;
  if (point.X < std::min(a.X, b.X)) return false;
  return ((b.X - a.X) * point.Y + (a.X * b.Y - b.X * a.Y)) / (b.Y - a.Y) < point.X;
}

}  // namespace vexo
