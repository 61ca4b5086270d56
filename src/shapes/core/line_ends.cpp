#include "shapes/core/line_ends.h"

#include <limits>

namespace vexo {
namespace {

// Both ends are pulled in by this much, so that a line does not cross the paths it merely joins.
constexpr double ForwardInsetMm = 0.01;
constexpr double ReverseInsetMm = 0.02;

constexpr double NoLimit = std::numeric_limits<double>::max();

TChord Inset(const TPlannedLine& plan) {
  const double inset = plan.Travel == TLineTravel::Forward ? ForwardInsetMm : -ReverseInsetMm;
  const TNodeSimple step = PointAlong(plan.Direction, inset, 0);
  const auto [start, end] = plan.Line;
  return {{start.X + step.X, start.Y + step.Y}, {end.X - step.X, end.Y - step.Y}};
}

// Grows in the direction in which the line travels.
double Progress(const TPlannedLine& plan, TNodeSimple point) {
  const double along = Along(plan.Direction, point);
  return plan.Travel == TLineTravel::Forward ? along : -along;
}

// No crossing inside `box` comes earlier, rounding included.
double LeastProgress(const TPlannedLine& plan, const TRectDbl& box) {
  const TAxisSpan span = SpanAlong(plan.Direction, box);
  return (plan.Travel == TLineTravel::Forward ? span.Low : -span.High) - CrossingToleranceMm;
}

TNodeSimple LastExit(const TPlannedLine& plan, TNodeSimple start, const TNodeSimpleArr& exits) {
  for (const TNodeSimple point : exits)
    if (Progress(plan, point) > Progress(plan, start)) start = point;
  return start;
}

// Crossings are ordered by progress. On a line that has a real length but makes no progress, that
// order is wrong, and its ends may enclose artwork.
bool MakesNoProgress(const TPlannedLine& plan, const TChord& line) {
  return Progress(plan, line.End) - Progress(plan, line.Start) < CrossingToleranceMm &&
         line.Length() > 2 * ForwardInsetMm;
}

}  // namespace

TLineEndResolver::TLineEndResolver(TVexoShapes& source) : Source(source), Tree(source.PathBoxes()) {
  for (std::size_t shape = 0; shape < source.Shape.size(); ++shape) {
    for (std::size_t path = 0; path < source.Shape[shape].Curve.Path.size(); ++path)
      Paths.push_back({shape, path});
  }
}

TResolvedLine TLineEndResolver::ResolveLineEnds(const TPlannedLine& plan) const {
  const TChord line = Inset(plan);
  TVexoOnePath probe = TVexoOnePath::CreatePathFromTwoPoints(line.Start, line.End);
  probe.ApproximatePath(DefaultRecDivMaxLev);
  const TNodeSimpleArr exits = plan.FromPath ? Crossings(*plan.FromPath, probe) : TNodeSimpleArr{};
  TResolvedLine result{.Line = {LastExit(plan, line.Start, exits), line.End}};
  bool crosses = !exits.empty();

  // The earliest crossing wins, and on a tie the earlier path. Nothing ties with the planned end.
  std::pair<double, std::size_t> earliest{Progress(plan, line.End), 0};
  const auto meet = [&](std::size_t item, TNodeSimple point) {
    crosses = true;
    if (Paths[item] != plan.ToPath) result.Obstructed = true;
    const std::pair candidate{Progress(plan, point), item};
    if (candidate >= earliest) return;
    earliest = candidate;
    result.Line.End = point;
    result.HitPath = Paths[item];
  };
  const auto bound = [&](const TRectDbl& box) {
    return BoundBoxesOverlap(box, probe.BoundBox, CrossingToleranceMm) ? LeastProgress(plan, box)
                                                                       : HUGE_VAL;
  };
  Tree.Search(NoLimit, bound, [&](std::size_t item) {
    if (Paths[item] != plan.FromPath)
      for (const TNodeSimple point : Crossings(Paths[item], probe)) meet(item, point);
    // An obstruction counts anywhere on the line, so the search narrows only once one is known.
    return result.Obstructed ? earliest.first : NoLimit;
  });
  if (crosses && MakesNoProgress(plan, result.Line)) result.Obstructed = true;
  return result;
}

TNodeSimpleArr TLineEndResolver::Crossings(TSourcePath path, TVexoOnePath& probe) const {
  TVexoOneShape& shape = Source.Shape[path.Shape];
  if (!RectsOverlap(shape.BoundBox, probe.BoundBox)) return {};
  return shape.Curve.Path[path.Path].GetIntersections(probe);
}

std::optional<TChord> ShortenLine(const TChord& line, double shorter) {
  if (shorter == 0) return line;
  if (2 * shorter >= line.Length()) return std::nullopt;
  return TChord{PointAtAngle(line.Start, LineAngle(line.Start, line.End), shorter),
                PointAtAngle(line.End, LineAngle(line.End, line.Start), shorter)};
}

}  // namespace vexo
