// Plane geometry on points in millimetres.
#pragma once

#include <cmath>
#include <optional>

#include "base/plane.h"

namespace vexo {

// In radians, in (-pi, pi]; the zero vector points down.
inline double LineAngle(TNodeSimple from, TNodeSimple to) {
  return DirectionOf(to.X - from.X, to.Y - from.Y);
}

// The point `distance` away from `from` in the direction `angle`.
inline TNodeSimple PointAtAngle(TNodeSimple from, double angle, double distance) {
  return {from.X + distance * std::cos(angle), from.Y + distance * std::sin(angle)};
}

// The straight piece between two points.
struct TChord {
  TNodeSimple Start;
  TNodeSimple End;

  double Length() const { return PointsDistance(Start, End); }

  // Start at 0, End at 1.
  TNodeSimple At(double t) const { return Lerp(Start, End, t); }

  TRectDbl Box() const {
    TRectDbl box = TRectDbl::Around(Start);
    box.Widen(TRectDbl::Around(End));
    return box;
  }

  bool operator==(const TChord&) const = default;
};

// The distance from `point` to the endless line through a chord whose ends differ.
double DistanceToLine(TNodeSimple point, const TChord& chord);

// Where the endless lines through two chords cross; nowhere when they are nearly parallel.
std::optional<TNodeSimple> LinesIntersection(const TChord& a, const TChord& b);

// Where two chords cross, their ends included; nowhere when their cross product is below `eps`.
std::optional<TNodeSimple> SegmentsIntersection(const TChord& a, const TChord& b, double eps);

// Boxes that only touch overlap.
inline bool RectsOverlap(const TRectDbl& a, const TRectDbl& b) { return a.Overlaps(b); }

// Whether two boxes overlap, touch, or miss each other by no more than `tolerance`.
inline bool BoundBoxesOverlap(const TRectDbl& a, const TRectDbl& b, double tolerance) {
  return a.Left <= b.Right + tolerance && b.Left <= a.Right + tolerance &&
         a.Bottom <= b.Top + tolerance && b.Bottom <= a.Top + tolerance;
}

}  // namespace vexo
