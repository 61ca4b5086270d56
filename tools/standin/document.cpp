#include "standin/document.h"

#include <cmath>
#include <utility>

namespace vexo::standin {
namespace {

constexpr int StepsPerSegment = 32;

// Exact where the curve keeps one coordinate, as along an upright edge.
double CubicAt(double t, double start, double startControl, double endControl, double end) {
  const double s = 1 - t;
  return start + 3 * s * s * t * (startControl - start) + 3 * s * t * t * (endControl - start) +
         t * t * t * (end - start);
}

// The path as a fine polyline, for measuring.
std::vector<TNodeSimple> Trace(const TItem& path) {
  std::vector<TNodeSimple> trace;
  const std::size_t count = path.Points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TBezierNodeData& from = path.Points[i];
    const TBezierNodeData& to = path.Points[(i + 1) % count];
    trace.push_back({from.X, from.Y});
    if (i + 1 == count && !path.Closed) return trace;
    for (int step = 1; step < StepsPerSegment; ++step) {
      const double t = static_cast<double>(step) / StepsPerSegment;
      trace.push_back(
          {CubicAt(t, from.X, from.prx, to.plx, to.X), CubicAt(t, from.Y, from.pry, to.ply, to.Y)});
    }
  }
  if (count > 0) trace.push_back(trace.front());
  return trace;
}

TItem Container(int kind, std::vector<TItem> members) {
  TItem item{.Kind = kind, .Members = std::move(members)};
  for (const TItem& member : item.Members) item.Box.Widen(member.Box);
  return item;
}

TItem PathOf(const TSbpData& subPath, TColor color) {
  std::vector<TBezierNodeData> points = subPath.Bezier;
  if (subPath.Closed && !points.empty()) points.pop_back();
  return PathItem(std::move(points), subPath.Closed ? TEnds::Closed : TEnds::Open,
                  TRgb{1.0 * RedOf(color), 1.0 * GreenOf(color), 1.0 * BlueOf(color)});
}

}  // namespace

TItem PathItem(std::vector<TBezierNodeData> points, TEnds ends, const TPaint& fill) {
  TItem path{.Points = std::move(points), .Closed = ends == TEnds::Closed, .Fill = fill};
  path.Box = TBoundRect::Of(Trace(path));
  return path;
}

TItem PolygonItem(const std::vector<TNodeSimple>& corners, TEnds ends, const TPaint& fill) {
  std::vector<TBezierNodeData> points;
  for (const TNodeSimple& corner : corners)
    points.push_back(TBezierNodeData::Corner(corner.X, corner.Y));
  return PathItem(std::move(points), ends, fill);
}

TItem RectangleItem(const TBoundRect& box, const TPaint& fill) {
  return PolygonItem(
      {{box.Left, box.Bottom}, {box.Right, box.Bottom}, {box.Right, box.Top}, {box.Left, box.Top}},
      TEnds::Closed, fill);
}

TItem CompoundItem(std::vector<TItem> paths) {
  return Container(CompoundPathKind, std::move(paths));
}

TItem GroupItem(std::vector<TItem> members) { return Container(GroupKind, std::move(members)); }

TItem OtherItem(const TBoundRect& box, int kind) { return {.Kind = kind, .Box = box}; }

std::vector<TItem> ItemsOf(const TShapeData& data) {
  std::vector<TItem> items;
  for (const TOneShapeData& shape : data.Shape) {
    std::vector<TItem> paths;
    for (const TSbpData& subPath : shape.Sbp) paths.push_back(PathOf(subPath, shape.Color));
    items.push_back(paths.size() == 1 ? std::move(paths[0]) : CompoundItem(std::move(paths)));
  }
  return items;
}

double PathLengthMm(const TItem& path) {
  const std::vector<TNodeSimple> trace = Trace(path);
  double length = 0;
  for (std::size_t i = 1; i < trace.size(); ++i)
    length += std::hypot(trace[i].X - trace[i - 1].X, trace[i].Y - trace[i - 1].Y);
  return length;
}

double ToPoints(double mm) {
  const double points = mm / PointsToMM;
  return std::abs(points * PointsToMM) < std::abs(mm) ? std::nextafter(points, 2 * points) : points;
}

}  // namespace vexo::standin
