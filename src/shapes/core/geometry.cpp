/*
 * Derives distances and crossings from cross products. Both intersections divide by the cross
 * product of the two directions, so they first rule out a value near zero; the quotient is a
 * position along the first chord.
 */
#include "shapes/core/geometry.h"

namespace vexo {
namespace {

constexpr double ParallelLinesLimit = 0.001;  // mm²

TNodeSimple Step(TNodeSimple from, TNodeSimple to) { return {to.X - from.X, to.Y - from.Y}; }

double Cross(TNodeSimple a, TNodeSimple b) { return a.X * b.Y - a.Y * b.X; }

}  // namespace

double DistanceToLine(TNodeSimple point, const TChord& chord) {
  return std::abs(Cross(Step(chord.Start, chord.End), Step(chord.Start, point))) / chord.Length();
}

std::optional<TNodeSimple> LinesIntersection(const TChord& a, const TChord& b) {
  const TNodeSimple alongB = Step(b.Start, b.End);
  const double determinant = Cross(Step(a.Start, a.End), alongB);
  // The determinant grows with both lengths, so the limit is not purely an angle: perpendicular
  // chords of 0.01 mm give 0.0001 and count as parallel.
  if (std::abs(determinant) < ParallelLinesLimit) return std::nullopt;
  return a.At(Cross(Step(a.Start, b.Start), alongB) / determinant);
}

std::optional<TNodeSimple> SegmentsIntersection(const TChord& a, const TChord& b, double eps) {
  const TNodeSimple alongA = Step(a.Start, a.End);
  const TNodeSimple alongB = Step(b.Start, b.End);
  const double determinant = Cross(alongA, alongB);
  if (std::abs(determinant) < eps) return std::nullopt;

  const TNodeSimple between = Step(a.Start, b.Start);
  // For (0,0)-(4,0) and (1,-1)-(1,1) the determinant is 8, onA 2/8 and onB 4/8, so they cross at
  // (1,0).
  const double onA = Cross(between, alongB) / determinant;
  const double onB = Cross(between, alongA) / determinant;
  if (onA >= 0 && onA <= 1 && onB >= 0 && onB <= 1) return a.At(onA);
  return std::nullopt;
}

}  // namespace vexo
