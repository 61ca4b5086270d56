#include "timeest/core/knife_motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vexo {
namespace {

constexpr double TimePi = 3.14159265358;
constexpr double DirectionPi = 3.14;

constexpr int LengthSteps = 32;
constexpr int SpeedSteps = 10;
constexpr double ShortestBendMm = 0.2;
constexpr double HalfTurnSeconds = 0.06;

// These stand in for zero where it would be a divisor.
constexpr double LeastLengthMm = 1e-20;
constexpr double LeastTurnRad = 1e-43;

// Speeds in mm/s for a radius below 1 mm, below 2 mm, and so on.
constexpr std::array<double, 12> TightCurveSpeeds{20, 32, 40, 42, 43, 44, 50, 56, 60, 63, 65, 75};

using TCubicMm = std::array<TNodeSimple, 4>;

TCubicMm InMm(const TCubic& cubic) {
  return {ToMm(cubic.Start), ToMm(cubic.StartControl), ToMm(cubic.EndControl), ToMm(cubic.End)};
}

double GetAngleApprox(TNodeSimple from, TNodeSimple to) {
  return DirectionOf(to.X - from.X, to.Y - from.Y, DirectionPi);
}

double AngleBetween(double first, double second) {
  const double angle = std::abs(second - first);
  return angle > TimePi ? 2 * TimePi - angle : angle;
}

// The last line of de Casteljau's construction: it touches the curve at `t`.
std::pair<TNodeSimple, TNodeSimple> TangentAt(const TCubicMm& cubic, double t) {
  const TNodeSimple middle = Lerp(cubic[1], cubic[2], t);
  return {Lerp(Lerp(cubic[0], cubic[1], t), middle, t),
          Lerp(middle, Lerp(cubic[2], cubic[3], t), t)};
}

double GetBezierLength(const TCubicMm& cubic, int steps) {
  double length = 0;
  TNodeSimple previous = cubic[0];
  for (int step = 1; step <= steps; ++step) {
    const double t = static_cast<double>(step) / steps;
    const auto [from, to] = TangentAt(cubic, t);
    const TNodeSimple point = Lerp(from, to, t);
    length += PointsDistance(previous, point);
    previous = point;
  }
  return length;
}

double DirectionAfter(int step, const TCubicMm& cubic) {
  // Interpolating up to the very end would leave rounding noise in place of a missing handle.
  if (step == SpeedSteps) return GetAngleApprox(cubic[2], cubic[3]);
  const auto [from, to] = TangentAt(cubic, static_cast<double>(step) / SpeedSteps);
  return GetAngleApprox(from, to);
}

// How far the tangent turns within one step, counted from 1.
double GetBezierTurn(int step, const TCubicMm& cubic) {
  return AngleBetween(DirectionAfter(step - 1, cubic), DirectionAfter(step, cubic));
}

// Rises from 0 toward 400 mm/s, as a longer move leaves more room to accelerate.
double TravelSpeed(double distanceMm) {
  return std::atan(std::atan(distanceMm) / 9 + distanceMm / 25) * 800 / TimePi;
}

}  // namespace

double TravelTime(TCollectorPoint from, TCollectorPoint to) {
  const double distance = PointsDistance(ToMm(from), ToMm(to));
  return distance > 0 ? distance / TravelSpeed(distance) : 0;
}

double CuttingTime(const TCubic& segment) {
  const TCubicMm cubic = InMm(segment);
  const double length = GetBezierLength(cubic, LengthSteps) + LeastLengthMm;
  const double straightSpeed = TravelSpeed(length);
  if (segment.IsStraight()) return length / straightSpeed;

  const double stepLength = length / SpeedSteps;
  double time = 0;
  for (int step = 1; step <= SpeedSteps; ++step) {
    const double turn = length > ShortestBendMm ? GetBezierTurn(step, cubic) : 0;
    const double radius = 2 * stepLength / std::max(turn, LeastTurnRad);
    time += stepLength / std::min(CurveSpeed(radius), straightSpeed);
  }
  return time;
}

double RotationTime(const TCubic& before, const TCubic& after) {
  const TCollectorPoint from = before.IsStraight() ? before.Start : before.EndControl;
  const TCollectorPoint to = after.IsStraight() ? after.End : after.StartControl;
  const double corner = AngleBetween(GetAngleApprox(ToMm(from), ToMm(before.End)),
                                     GetAngleApprox(ToMm(after.Start), ToMm(to)));
  return HalfTurnSeconds * corner / TimePi;
}

double CurveSpeed(double radiusMm) {
  if (radiusMm < TightCurveSpeeds.size()) return TightCurveSpeeds[Trunc(radiusMm)];
  return std::atan(radiusMm / 100 + std::atan(radiusMm) / (3 * TimePi)) * 800 / TimePi + 10;
}

}  // namespace vexo
