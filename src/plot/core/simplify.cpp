#include "plot/core/simplify.h"

#include <algorithm>
#include <span>
#include <utility>

#include "plot/core/measures.h"

namespace vexo {
namespace {

// Whether `point` lies level with `end` or behind it, seen from `other`.
bool IsBeyond(TCollectorPoint point, TCollectorPoint end, TCollectorPoint other) {
  const TNodeSimple p = ToMm(point);
  const TNodeSimple e = ToMm(end);
  const TNodeSimple o = ToMm(other);
  return (p.X - e.X) * (o.X - e.X) + (p.Y - e.Y) * (o.Y - e.Y) <= 0;
}

// The chord has ends, unlike its line: that is what saves a stroke that doubles back.
double PointToChordDistanceSq(TCollectorPoint from, TCollectorPoint to, TCollectorPoint point) {
  if (IsBeyond(point, from, to)) return SquaredDistanceMm(from, point);
  if (IsBeyond(point, to, from)) return SquaredDistanceMm(to, point);
  return PointToLineDistanceSq(ToMm(from), ToMm(to), ToMm(point));
}

// Whether the chord may stand for the whole run: it ends inside the strip along the run's first
// step, and passes close to every point on the way.
bool IsStraightRun(std::span<const TCollectorPoint> run, double halfWidthSq) {
  if (PointToLineDistanceSq(ToMm(run[0]), ToMm(run[1]), ToMm(run.back())) > halfWidthSq)
    return false;
  return std::none_of(run.begin() + 1, run.end() - 1, [&](TCollectorPoint point) {
    return PointToChordDistanceSq(run.front(), run.back(), point) > halfWidthSq;
  });
}

// How many steps from the first point one chord can take; at least one.
std::size_t StraightSteps(std::span<const TCollectorPoint> points, double halfWidthSq) {
  std::size_t steps = 1;
  while (steps + 1 < points.size() && IsStraightRun(points.first(steps + 2), halfWidthSq)) ++steps;
  return steps;
}

}  // namespace

double PointToLineDistanceSq(TNodeSimple a, TNodeSimple b, TNodeSimple c) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double lengthSq = dx * dx + dy * dy;
  if (lengthSq == 0) return 0;
  const double cross = (c.X - b.X) * dy - (c.Y - b.Y) * dx;
  return cross * cross / lengthSq;
}

void SimplifyRecordPoints(TCMXOneRecord& record, double toleranceMm) {
  if (record.Point.size() <= 2) return;
  const double halfWidthSq = toleranceMm * toleranceMm / 4;

  std::span<const TCollectorPoint> ahead(record.Point.data(), record.Point.size() - 1);
  std::vector<TCollectorPoint> kept{ahead.front()};
  while (ahead.size() > 1) {
    ahead = ahead.subspan(StraightSteps(ahead, halfWidthSq));
    kept.push_back(ahead.front());
  }
  kept.push_back(record.Point.back());
  record.Point = std::move(kept);
}

}  // namespace vexo
