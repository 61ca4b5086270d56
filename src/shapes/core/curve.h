// The paths of one item. Flattening a curve also tells its outer contours from its holes.
#pragma once

#include <span>
#include <vector>

#include "base/color.h"
#include "shapes/core/path.h"

namespace vexo {

inline constexpr TColor NoShapeColor = -1;

struct TShapeColor {
  TColor Fill = 0;
  TColor Outline = 0;
  double Width = 0;

  bool operator==(const TShapeColor&) const = default;
};

struct TVexoOneCurve {
  std::vector<TVexoOnePath> Path;
  TRectDbl BoundBox;  // the item's own box, until ApproximateCurve makes it that of the paths
  TShapeColor Color;

  bool HasPath() const { return !Path.empty(); }

  // Out of range this gives path 0, or an empty path.
  const TVexoOnePath& GetPath(std::size_t item) const;

  // None of these flattens the new path.
  void AddPath(TVexoOnePath path) { Path.push_back(std::move(path)); }
  void AddPathLine(TNodeSimple start, TNodeSimple end);
  void AddPathRectangle(TNodeSimple corner, TNodeSimple oppositeCorner);

  // `nodes` is an anchor, then two control points and an anchor per segment; any other count adds
  // nothing.
  void AddPathFromNodesArray(std::span<const TNodeSimple> nodes, double nodeScale);

  // Flattens the paths that are not flattened yet. A closed path that starts inside an odd number
  // of the others becomes a hole.
  void ApproximateCurve(int recDivMaxLev);

  // Even-odd over all paths.
  bool IsPointInsideCurve(TNodeSimple point);

  double DistanceToPoint(TNodeSimple point);

  std::vector<TRectDbl> PathBoxes() const;
};

}  // namespace vexo
