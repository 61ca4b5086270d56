// Small figures for the tests of the shape model, and ways to compare what comes of them.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "shapes/core/shapes.h"

namespace vexo {

inline std::ostream& operator<<(std::ostream& out, const TNodeSimple& point) {
  return out << '(' << point.X << ", " << point.Y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const TChord& chord) {
  return out << chord.Start << '-' << chord.End;
}

inline auto IsAt(double x, double y) {
  return testing::FieldsAre(testing::DoubleNear(x, 1e-9), testing::DoubleNear(y, 1e-9));
}

inline auto Runs(double x1, double y1, double x2, double y2) {
  return testing::FieldsAre(IsAt(x1, y1), IsAt(x2, y2));
}

inline TVexoOnePath Polyline(const TNodeSimpleArr& points) {
  TVexoOnePath path;
  for (std::size_t i = 1; i < points.size(); ++i)
    path.AddSegment(TVexoOneSegment::MakeLine(points[i - 1], points[i]));
  return path;
}

inline TVexoOneShape Rectangles(const std::vector<TRectDbl>& boxes) {
  TVexoOneShape shape;
  for (const TRectDbl& box : boxes) shape.Curve.AddPath(TVexoOnePath::CreatePathFromBox(box));
  return shape;
}

// Every segment of a shape, from anchor to anchor.
inline std::vector<TChord> LinesOf(const TVexoOneShape& shape) {
  std::vector<TChord> lines;
  for (const TVexoOnePath& path : shape.Curve.Path)
    for (const TVexoOneSegment& line : path.Segment)
      lines.push_back({line.StartNode, line.EndNode});
  return lines;
}

}  // namespace vexo
