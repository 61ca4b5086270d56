// Small paths and jobs, written in millimetres.
#pragma once

#include <initializer_list>
#include <ostream>
#include <vector>

#include "plot/core/job.h"
#include "plot/core/placement.h"

namespace vexo {

using TPath = std::vector<TCollectorPoint>;

inline void PrintTo(TCollectorPoint point, std::ostream* out) {
  *out << '(' << point.X << ", " << point.Y << ')';
}

inline TPath PathMm(std::initializer_list<TNodeSimple> points) {
  TPath path;
  for (const TNodeSimple point : points)
    path.push_back({Round(point.X * UnitsPerMm), Round(point.Y * UnitsPerMm)});
  return path;
}

inline TCMXRect RectMm(double left, double bottom, double right, double top) {
  return TCMXRect::Of(PathMm({{left, bottom}, {right, top}}));
}

// Anticlockwise from the lower left corner.
inline TPath SquareMm(double x, double y, double side) {
  return PathMm({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}});
}

// A cutter with the origin on the left that takes a comma between X and Y.
inline TParameters PlainCutter() { return {.HPGL = {.DEV = ","}, .RotateAxis = false}; }

// A job that is already flattened and measured.
inline TPlotJob JobOf(const std::vector<TPath>& paths) {
  TPlotJob job{.JobParameters = PlainCutter()};
  for (const TPath& path : paths) job.JobOrder.push_back({.Point = path});
  CalcPointRects(job.JobOrder);
  CalcJobBounds(job);
  return job;
}

inline std::vector<TPath> PathsOf(const TPlotJob& job) {
  std::vector<TPath> paths;
  for (const TCMXOneRecord& record : job.JobOrder) paths.push_back(record.Point);
  return paths;
}

// A selected item of one sub-path with straight sides.
inline TOneShapeData ShapeOf(const TPath& path, TColor color = 0) {
  TSbpData subPath{.IsCurve = true};
  for (const TCollectorPoint point : path)
    subPath.Bezier.push_back(TBezierNodeData::Corner(ToMm(point.X), ToMm(point.Y)));
  return {.Sbp = {subPath}, .Color = color};
}

}  // namespace vexo
