// What the weeding preview draws: every path as one chain of cubics, in millimetres.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "shapes/core/shapes.h"

namespace vexo {

// An anchor, two control points and an anchor.
using TPreviewBezier = std::array<TNodeSimple, 4>;

std::array<TPreviewBezier, 2> SplitInHalves(const TPreviewBezier& bezier);

struct TVexoPreviewPath {
  // The first anchor, then two control points and an anchor per segment. A straight segment has
  // its control points on its anchors.
  TNodeSimpleArr Points;
  TRectDbl Box = TRectDbl::Empty();  // of all the points
  TColor Color = 0;
  int PenWidth = 1;  // pixels
  bool Enabled = true;

  std::size_t SegmentsCount() const { return Points.size() / 3; }
  TPreviewBezier Segment(std::size_t i) const {
    return {Points[3 * i], Points[3 * i + 1], Points[3 * i + 2], Points[3 * i + 3]};
  }
};

struct TVexoPreviewShape {
  int Index = 0;  // a shape with a negative one cannot be selected
  std::vector<TVexoPreviewPath> Path;
};

using TVexoPreviewShapes = std::vector<TVexoPreviewShape>;

// Appends one preview shape for each shape of `source`, in its fill colour unless that is black or
// missing, else in its outline colour, else in black.
void AppendPreviewShapes(TVexoPreviewShapes& shapes, const TVexoShapes& source);

// The position of the shape whose outline passes nearest to `point`, if one is within `tolerance`.
std::optional<std::size_t> FindPreviewShape(const TVexoPreviewShapes& shapes, TNodeSimple point,
                                            double tolerance);

}  // namespace vexo
