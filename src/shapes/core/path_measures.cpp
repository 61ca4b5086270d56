// A path measured against a point and along its length, and its offset copy.
#include <numbers>

#include "shapes/core/path.h"

namespace vexo {
namespace {

constexpr double Pi = std::numbers::pi;

// The offset counts from the chord's start.
TNearestPoint NearestOnChord(const TChord& chord, TNodeSimple point) {
  const double length = chord.Length();
  const double toStart = PointsDistance(point, chord.Start);
  const double toEnd = PointsDistance(point, chord.End);
  // Must come before the division by the length further down.
  if (length == 0) return {chord.Start, toStart, 0};
  // By Pythagoras this holds when the angle at End is 90 degrees or more, so no point of the chord
  // is nearer than End. For a chord from (0, 0) to (4, 0) and the point (5, 1), the root of 18 is
  // compared with that of 26, and End is taken. The next line does the same for Start.
  if (std::sqrt(toEnd * toEnd + length * length) <= toStart) return {chord.End, toEnd, length};
  if (std::sqrt(toStart * toStart + length * length) <= toEnd) return {chord.Start, toStart, 0};

  const double distance = DistanceToLine(point, chord);
  // The other leg of the right triangle: for the point (1, 3) beside the same chord, the root of
  // 10 - 9, which is 1. Rounding can push the difference just below zero, where the root would be
  // NaN.
  const double offset = std::sqrt(std::max(toStart * toStart - distance * distance, 0.0));
  return {chord.At(offset / length), distance, offset};
}

struct TPlaceOnChord {
  TChord Chord;
  double Offset;  // from the chord's start
};

// The first chord that holds the arc length `offset`.
std::optional<TPlaceOnChord> Locate(const std::vector<TVexoOneSegment>& segments, double offset) {
  double walked = 0;
  for (const TVexoOneSegment& segment : segments) {
    for (std::size_t i = 0; i < segment.ChordCount(); ++i) {
      const double next = walked + segment.Chord(i).Length();
      // Both ends count, so an offset on a joint belongs to the earlier chord, and a chord without
      // length can be chosen. With chords of 3 and 4 mm, offset 5 lies 2 mm into the second. A
      // negative offset matches none.
      if (walked <= offset && offset <= next) return {{segment.Chord(i), offset - walked}};
      walked = next;
    }
  }
  return std::nullopt;
}

std::optional<TChord> LastChord(const std::vector<TVexoOneSegment>& segments) {
  if (segments.empty() || segments.back().ChordCount() == 0) return std::nullopt;
  return segments.back().Chord(segments.back().ChordCount() - 1);
}

// `point`, moved by the step from `from` to `to`.
TNodeSimple Moved(TNodeSimple point, TNodeSimple from, TNodeSimple to) {
  return {point.X + (to.X - from.X), point.Y + (to.Y - from.Y)};
}

// Where the two chords that meet in `node` meet once both are moved sideways, by `turn` from their
// own direction.
TNodeSimple Mitre(TNodeSimple previous, TNodeSimple node, TNodeSimple next, double offset,
                  double turn) {
  // Both helper points lie on the same side: the second angle is taken backwards, from next to
  // node, so the turn is subtracted. For (0, 0), (10, 0), (10, 10), offset 1 and a turn to the
  // left, they are (0, 1) and (9, 10), and the moved lines meet in (9, 1).
  const TNodeSimple before = PointAtAngle(previous, LineAngle(previous, node) + turn, offset);
  const TNodeSimple after = PointAtAngle(next, LineAngle(next, node) - turn, offset);
  // Chords in line have no single crossing; the node then takes the same sideways step as the
  // chord before it.
  return LinesIntersection({before, Moved(before, previous, node)},
                           {after, Moved(after, node, next)})
      .value_or(Moved(node, previous, before));
}

// `nodes` holds two points or more. An open polyline is continued straight on at both ends.
TNodeSimpleArr ParallelPolyline(const TNodeSimpleArr& nodes, double offset, double turn) {
  const std::size_t last = nodes.size() - 1;
  const bool closed = nodes[0] == nodes[last];
  // For a closed polyline the first and last node get the same neighbours, and so the same mitre,
  // which keeps the copy closed. In an open one the added chord is in line with the end chord, so
  // the end moves straight sideways.
  const TNodeSimple beforeFirst = closed ? nodes[last - 1] : Moved(nodes[0], nodes[1], nodes[0]);
  const TNodeSimple afterLast =
      closed ? nodes[1] : Moved(nodes[last], nodes[last - 1], nodes[last]);
  TNodeSimpleArr parallel;
  for (std::size_t i = 0; i <= last; ++i) {
    parallel.push_back(Mitre(i == 0 ? beforeFirst : nodes[i - 1], nodes[i],
                             i == last ? afterLast : nodes[i + 1], offset, turn));
  }
  return parallel;
}

}  // namespace

double TVexoOnePath::DistanceToPoint(TNodeSimple point) {
  const std::optional<TNearestPoint> nearest = GetNearestPoint(point);
  return nearest ? nearest->Distance : NoDistanceMm;
}

std::optional<TNearestPoint> TVexoOnePath::GetNearestPoint(TNodeSimple point) {
  ApproximateOnce();
  std::optional<TNearestPoint> nearest;
  double walked = 0;
  ForEachChord([&](const TChord& chord) {
    TNearestPoint candidate = NearestOnChord(chord, point);
    // Turns the offset within the chord into one along the whole path, the measure that
    // GetPointPositionAt_New and GetTangentAt_New take.
    candidate.Offset += walked;
    if (!nearest || candidate.Distance < nearest->Distance) nearest = candidate;
    walked += chord.Length();
  });
  return nearest;
}

TNodeSimple TVexoOnePath::GetPointPositionAt_New(double offset) const {
  const std::optional<TPlaceOnChord> place = Locate(Segment, offset);
  if (!place) return LastChord(Segment).value_or(TChord{}).End;
  const double length = place->Chord.Length();
  // Locate can return a chord without length, which must not become a divisor.
  return length == 0 ? place->Chord.Start : place->Chord.At(place->Offset / length);
}

double TVexoOnePath::GetTangentAt_New(double offset) const {
  const std::optional<TPlaceOnChord> place = Locate(Segment, offset);
  const std::optional<TChord> chord = place ? place->Chord : LastChord(Segment);
  return chord ? LineAngle(chord->Start, chord->End) * 180 / Pi : 0;
}

TVexoOnePath TVexoOnePath::GetParallelPath(double offset, TPathSide side) const {
  TVexoOnePath path = *this;
  // Leaves the copy marked as flattened, so later queries use the moved nodes; ApproximatePath
  // would compute them from the Bezier data again and lose the offset.
  path.ApproximateOnce();
  const std::optional<TChord> lastChord = LastChord(path.Segment);
  if (!lastChord) return path;

  TNodeSimpleArr nodes;
  path.ForEachChord([&](const TChord& chord) { nodes.push_back(chord.Start); });
  nodes.push_back(lastChord->End);
  nodes = ParallelPolyline(nodes, offset, side == TPathSide::Left ? Pi / 2 : -Pi / 2);

  path.BoundBox = TRectDbl::Of(nodes);
  path.FLength = 0;
  auto first = nodes.begin();
  for (TVexoOneSegment& segment : path.Segment) {
    // There is one node more than there are chords: a segment of four chords takes five nodes and
    // advances by four. This relies on each segment starting where the one before it ended.
    std::copy_n(first, segment.ApproxNode.size(), segment.ApproxNode.begin());
    first += segment.ChordCount();  // neighbouring segments share a node
    segment.ApproxLength = segment.SumOfChords();
    path.FLength += segment.ApproxLength;
  }
  return path;
}

}  // namespace vexo
