/*
 * Halves a cubic at its middle until Judge finds a piece flat enough, and collects one point for
 * each accepted piece. Points stay in whole units throughout, while flatness is measured in
 * millimetres, except for collinear pieces. The recursion takes the first half before the second,
 * which gives the points in curve order.
 */
#include "base/cubic.h"

#include <cmath>
#include <cstdint>

namespace vexo {
namespace {

constexpr double CollinearityThreshold = 1e-20;  // mm²
constexpr int LastCollinearLevel = 5;

enum class TVerdict { Accept, Split, Drop };

// The sum is taken in 64 bits, as two large coordinates could overflow an int. Halves are cut
// toward zero: 3 and 4 give 3, -3 and -4 give -3.
TCollectorPoint Midpoint(TCollectorPoint a, TCollectorPoint b) {
  return {static_cast<int>((std::int64_t{a.X} + b.X) / 2),
          static_cast<int>((std::int64_t{a.Y} + b.Y) / 2)};
}

TNodeSimple StepMm(TCollectorPoint from, TCollectorPoint to) {
  return {ToMm(std::int64_t{to.X} - from.X), ToMm(std::int64_t{to.Y} - from.Y)};
}

// The control point's distance from the chord's line, times the chord's length.
double Deviation(const TCubic& piece, TCollectorPoint control, TNodeSimple chord) {
  const TNodeSimple arm = StepMm(piece.End, control);
  const double deviation = std::abs(arm.X * chord.Y - arm.Y * chord.X);
  return deviation > CollinearityThreshold ? deviation : 0;
}

// The recursion limit is tested first, so it also bounds pieces that would never become flat.
TVerdict Judge(const TCubic& piece, TCollectorPoint middle, TFlatness flatness, int level) {
  if (level > flatness.RecursionLimit) return TVerdict::Accept;
  if (level == 0) return TVerdict::Split;

  const TNodeSimple chord = StepMm(piece.Start, piece.End);
  const double deviation =
      Deviation(piece, piece.StartControl, chord) + Deviation(piece, piece.EndControl, chord);
  if (deviation > 0) {
    // Both sides carry the squared chord length, which saves a division. With a 2 mm chord,
    // controls 0.03 and 0.04 mm off and a tolerance of 0.01 mm², 0.14² = 0.0196 is within 0.01 * 4
    // = 0.04.
    const double limit = flatness.DistanceToleranceSq * (chord.X * chord.X + chord.Y * chord.Y);
    return deviation * deviation <= limit ? TVerdict::Accept : TVerdict::Split;
  }

  // A collinear piece is measured in whole units: unless its midpoint is the chord's own, it is
  // split until it vanishes, and the segment is cut as its chord.
  if (level > LastCollinearLevel) return TVerdict::Drop;
  const double dx = middle.X - (static_cast<double>(piece.Start.X) + piece.End.X) / 2;
  const double dy = middle.Y - (static_cast<double>(piece.Start.Y) + piece.End.Y) / 2;
  return dx * dx + dy * dy <= flatness.DistanceToleranceSq ? TVerdict::Accept : TVerdict::Split;
}

void Subdivide(const TCubic& piece, TFlatness flatness, int level,
               std::vector<TCollectorPoint>& points) {
  const TCollectorPoint p01 = Midpoint(piece.Start, piece.StartControl);
  const TCollectorPoint p12 = Midpoint(piece.StartControl, piece.EndControl);
  const TCollectorPoint p23 = Midpoint(piece.EndControl, piece.End);
  const TCollectorPoint p012 = Midpoint(p01, p12);
  const TCollectorPoint p123 = Midpoint(p12, p23);
  const TCollectorPoint middle = Midpoint(p012, p123);

  const TVerdict verdict = Judge(piece, middle, flatness, level);
  // A dropped piece ends here as well, but leaves no point.
  if (verdict == TVerdict::Accept) points.push_back(middle);
  if (verdict != TVerdict::Split) return;
  // Both halves share `middle`, so they join without a gap despite the rounding.
  Subdivide({piece.Start, p01, p012, middle}, flatness, level + 1, points);
  Subdivide({middle, p123, p23, piece.End}, flatness, level + 1, points);
}

}  // namespace

void SubdivideCubic(const TCubic& cubic, TFlatness flatness, std::vector<TCollectorPoint>& points) {
  Subdivide(cubic, flatness, 0, points);
}

}  // namespace vexo
