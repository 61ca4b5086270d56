// Adaptive subdivision of cubic Bezier segments on integer points.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/plane.h"

namespace vexo {

struct TCubic {
  TCollectorPoint Start;
  TCollectorPoint StartControl;
  TCollectorPoint EndControl;
  TCollectorPoint End;

  bool IsStraight() const { return StartControl == Start && EndControl == End; }
};

// A control polygon chains cubics: an anchor, then two control points and an anchor per segment.
inline std::size_t SegmentCount(std::span<const TCollectorPoint> polygon) {
  return polygon.empty() ? 0 : (polygon.size() - 1) / 3;
}

inline TCubic SegmentAt(std::span<const TCollectorPoint> polygon, std::size_t segment) {
  const auto points = polygon.subspan(3 * segment, 4);
  return {points[0], points[1], points[2], points[3]};
}

struct TFlatness {
  int RecursionLimit;          // pieces beyond this level are taken as they are
  double DistanceToleranceSq;  // mm²
};

// Appends the midpoint of every piece that is flat enough, in curve order. The two anchors are
// left to the caller. The first level always splits.
void SubdivideCubic(const TCubic& cubic, TFlatness flatness, std::vector<TCollectorPoint>& points);

}  // namespace vexo
