/*
 * Computes directions in radians and the signed turn between two of them.
 */
#include "plot/core/measures.h"

#include <numbers>

namespace vexo {
namespace {

constexpr double FullTurn = 2 * std::numbers::pi;

}  // namespace

double GetAngle(TCollectorPoint from, TCollectorPoint to) {
  return DirectionOf(static_cast<double>(to.X) - from.X, static_cast<double>(to.Y) - from.Y);
}

double PositiveAngle(double angle) { return angle < 0 ? angle + FullTurn : angle; }

double GetAngleDiff(double fromAngle, double toAngle) {
  const double turn = PositiveAngle(toAngle) - PositiveAngle(fromAngle);
  // From 350 to 10 degrees the plain difference is -340; being over half a turn, it gains a full
  // turn and becomes 20.
  return std::abs(turn) > FullTurn / 2 + AngleTolerance ? turn - std::copysign(FullTurn, turn)
                                                        : turn;
}

}  // namespace vexo
