// Whether a shape reads as a row or as a column, and the terms in which one rule serves both.
#pragma once

#include "shapes/core/shapes.h"

namespace vexo {

enum class TLayoutDirection { Horizontal, Vertical };

constexpr TLayoutDirection Across(TLayoutDirection direction) {
  return direction == TLayoutDirection::Horizontal ? TLayoutDirection::Vertical
                                                   : TLayoutDirection::Horizontal;
}

constexpr double Along(TLayoutDirection direction, TNodeSimple point) {
  return direction == TLayoutDirection::Horizontal ? point.X : point.Y;
}

constexpr TNodeSimple PointAlong(TLayoutDirection direction, double along, double across) {
  return direction == TLayoutDirection::Horizontal ? TNodeSimple{along, across}
                                                   : TNodeSimple{across, along};
}

// What a box covers of one axis.
struct TAxisSpan {
  double Low = 0;
  double High = 0;

  constexpr double Middle() const { return (Low + High) / 2; }
  constexpr bool Meets(TAxisSpan other) const { return Low <= other.High && other.Low <= High; }
};

constexpr TAxisSpan SpanAlong(TLayoutDirection direction, const TRectDbl& box) {
  return direction == TLayoutDirection::Horizontal ? TAxisSpan{box.Left, box.Right}
                                                   : TAxisSpan{box.Bottom, box.Top};
}

// The line that covers `span` in `direction`, at the coordinate `across` of the other axis.
constexpr TChord LineAlong(TLayoutDirection direction, TAxisSpan span, double across) {
  return {PointAlong(direction, span.Low, across), PointAlong(direction, span.High, across)};
}

// Horizontal when more of the paths that follow each other lie side by side than above each other;
// on a draw, when the shape is wider than high. The shape must be flattened.
TLayoutDirection ChooseLayoutDirection(const TVexoOneShape& shape);

}  // namespace vexo
