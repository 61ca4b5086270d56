#include "plot/core/knife.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "plot/core/hpgl.h"
#include "plot/core/measures.h"

namespace vexo {
namespace {

constexpr double ArcStep = std::numbers::pi / 6;
constexpr int MinSwivelSegmentUnits = 5 * UnitsPerStep;  // on both sides of the corner
constexpr int ShortSegmentUnits = 2 * UnitsPerMm;
constexpr double EntryReliefUnits = 1800;
constexpr double MinEntryRadiusUnits = 100;

// The smaller radius with which the knife enters the media and takes its first corner.
double EntryRadius(double radius) {
  return std::max(radius - EntryReliefUnits, MinEntryRadiusUnits);
}

TCollectorPoint Shifted(TCollectorPoint point, double dx, double dy) {
  return {Narrow(std::int64_t{point.X} + Trunc(dx)), Narrow(std::int64_t{point.Y} + Trunc(dy))};
}

TCollectorPoint OnCircle(TCollectorPoint centre, double radius, double angle) {
  return Shifted(centre, std::cos(angle) * radius, std::sin(angle) * radius);
}

// The blade follows a turn of less than one arc step by itself, and one of exactly a step when
// the next segment is short.
bool NeedsSwivel(double turn, int segLen) {
  const double excess = std::abs(turn) - ArcStep;
  return std::abs(excess) <= AngleTolerance ? segLen > ShortSegmentUnits : excess > 0;
}

bool WithinAStep(TCollectorPoint a, TCollectorPoint b) {
  return SquaredUnits(a, b) < std::int64_t{UnitsPerStep} * UnitsPerStep;
}

void DropTinySegments(std::vector<TCollectorPoint>& path) {
  if (path.size() <= 2) return;
  std::size_t kept = 1;
  for (std::size_t i = 1; i + 1 < path.size(); ++i)
    if (!WithinAStep(path[kept - 1], path[i])) path[kept++] = path[i];
  while (kept > 1 && WithinAStep(path[kept - 1], path.back())) --kept;
  path[kept] = path.back();
  path.resize(kept + 1);
}

}  // namespace

void DropTinySegments(TPlotJob& job) {
  if (job.JobParameters.KnifeOffset <= 0) return;
  for (TCMXOneRecord& record : job.JobOrder) DropTinySegments(record.Point);
}

TDragKnife::TDragKnife(const TParameters& parameters, TEmitPoint emitPoint)
    : EmitPoint(std::move(emitPoint)),
      KnifeOffset(parameters.KnifeOffset),
      KnifeDirection(parameters.ChangeFirstPointAngleCombo == TFirstPointAngle::Degrees0
                         ? 0
                         : std::numbers::pi / 2) {}

void TDragKnife::Cut(std::span<const TCollectorPoint> path) {
  if (path.size() <= 1) return;
  if (LastEnd != path.front()) MoveToStart(path.front());
  if (KnifeOffset > 0)
    CutWithOffset(path);
  else
    for (const TCollectorPoint point : path.subspan(1)) EmitPoint(point, TPenState::Down);
  LastEnd = path.back();
}

void TDragKnife::MoveToStart(TCollectorPoint start) {
  const double radius = KnifeOffset > 0 ? EntryRadius(KnifeOffset * UnitsPerMm) : 0;
  EmitPoint(OnCircle(start, radius, KnifeDirection), TPenState::Up);
  JustMoved = true;
}

void TDragKnife::CutWithOffset(std::span<const TCollectorPoint> path) {
  double lastDirection = KnifeDirection;
  int lastLength = MinSwivelSegmentUnits;  // at the start, only the segment ahead counts
  for (std::size_t i = 1; i < path.size(); ++i) {
    const double direction = GetAngle(path[i - 1], path[i]);
    const int length = GetDistance(path[i - 1], path[i]);
    if (std::min(lastLength, length) >= MinSwivelSegmentUnits)
      SwivelKnife(path[i - 1], length, PositiveAngle(lastDirection), PositiveAngle(direction));
    LeadBlade(path[i], direction);
    lastDirection = direction;
    lastLength = length;
  }
  KnifeDirection = PositiveAngle(lastDirection);
}

void TDragKnife::SwivelKnife(TCollectorPoint corner, int segLen, double fromAngle, double toAngle) {
  double radius = ToUnits(KnifeOffset);
  if (std::exchange(JustMoved, false)) radius = EntryRadius(radius);
  const double turn = GetAngleDiff(fromAngle, toAngle);
  if (!NeedsSwivel(turn, segLen)) return;

  // The arc stops more than a step short of the turn. Without the tolerance, rounding would decide
  // whether a right angle gets one point or two.
  const double arcEnd = std::abs(turn) - ArcStep - AngleTolerance;
  double angle = fromAngle;
  TCutterPoint lastCell = ToSteps(OnCircle(corner, radius, angle));
  for (int step = 1; step * ArcStep < arcEnd; ++step) {
    angle += std::copysign(ArcStep, turn);
    const TCollectorPoint point = OnCircle(corner, radius, angle);
    const TCutterPoint cell = ToSteps(point);
    if (std::exchange(lastCell, cell) != cell) EmitPoint(point, TPenState::Down);
  }
  LeadBlade(corner, toAngle);
}

// Puts the holder where the blade, pointing in `direction`, stands on `blade`.
void TDragKnife::LeadBlade(TCollectorPoint blade, double direction) {
  EmitPoint(Shifted(blade, std::cos(direction) * KnifeOffset * UnitsPerMm,
                    std::sin(direction) * KnifeOffset * UnitsPerMm),
            TPenState::Down);
}

}  // namespace vexo
