/*
 * Builds simple paths, flattens them into chords, and works out length, area, inside and crossings
 * from those chords. ApproximatePath fills the length and the box that the queries read, so they
 * call ApproximateOnce before they touch either. Area and the inside test also need a path that
 * ends exactly on its first node, and give 0 or false otherwise.
 */
#include "shapes/core/path.h"

namespace vexo {
namespace {

constexpr double ParallelChordsLimit = 0.00001;  // mm²

// Both segments must be flattened already. The box test spares distant ones the comparison of all
// chord pairs, 64 for two segments of eight chords.
void AppendCrossings(const TVexoOneSegment& a, const TVexoOneSegment& b, TNodeSimpleArr& points) {
  if (!BoundBoxesOverlap(a.BoundBox, b.BoundBox, CrossingToleranceMm)) return;
  for (std::size_t i = 0; i < a.ChordCount(); ++i) {
    for (std::size_t j = 0; j < b.ChordCount(); ++j) {
      if (const auto point = SegmentsIntersection(a.Chord(i), b.Chord(j), ParallelChordsLimit))
        points.push_back(*point);
    }
  }
}

}  // namespace

TVexoOnePath TVexoOnePath::CreatePathFromTwoPoints(TNodeSimple start, TNodeSimple end) {
  TVexoOnePath path;
  path.AddSegment(TVexoOneSegment::MakeLine(start, end));
  path.LengthFromCDR = PointsDistance(start, end);
  return path;
}

TVexoOnePath TVexoOnePath::CreatePathFromBox(const TRectDbl& box) {
  TVexoOnePath path;
  for (const TChord& side : ClockwiseSides(box))
    path.AddSegment(TVexoOneSegment::MakeLine(side.Start, side.End));
  path.MarkedClosed = true;
  path.LengthFromCDR = (box.Width() + box.Height()) * 2;
  return path;
}

void TVexoOnePath::ApproximatePath(int recDivMaxLev) {
  // Length and box are gathered segment by segment, so flattening again must start from nothing.
  FLength = 0;
  BoundBox = TRectDbl::Empty();
  for (TVexoOneSegment& segment : Segment) {
    segment.ApproximateSegment(recDivMaxLev);
    FLength += segment.ApproxLength;
    BoundBox.Widen(segment.BoundBox);
  }
  FApproximated = true;  // last: a flattening that failed must not pass for a whole one
}

bool TVexoOnePath::Closed() const {
  return !Segment.empty() && Segment.front().StartNode == Segment.back().EndNode;
}

double TVexoOnePath::Length() {
  ApproximateOnce();
  return FLength;
}

double TVexoOnePath::Area() {
  ApproximateOnce();
  if (!Closed()) return 0;
  double area = 0;
  ForEachChord([&](const TChord& chord) {
    // The signed strip between the chord and the y axis. A box 3 wide and 2 high at the origin
    // gets (3 + 3) * (2 - 0) / 2 = 6 from its right side and 0 from the others.
    area += (chord.Start.X + chord.End.X) * (chord.Start.Y - chord.End.Y) / 2;
  });
  return area;
}

bool TVexoOnePath::IsPointInsidePath(TNodeSimple point) {
  ApproximateOnce();
  if (!Closed() || !BoundBox.Overlaps(TRectDbl::Around(point))) return false;
  bool inside = false;
  ForEachChord([&](const TChord& chord) {
    if (CrossesLeftwardRay(point, chord.Start, chord.End)) inside = !inside;
  });
  return inside;
}

TNodeSimpleArr TVexoOnePath::GetIntersections(TVexoOnePath& targetPath) {
  ApproximateOnce();
  targetPath.ApproximateOnce();
  TNodeSimpleArr points;
  for (const TVexoOneSegment& own : Segment)
    for (const TVexoOneSegment& other : targetPath.Segment) AppendCrossings(own, other, points);
  return points;
}

// Each side starts on the very corner where the one before it ended, and the last returns to the
// first; Closed compares nodes exactly and depends on that.
std::array<TChord, 4> ClockwiseSides(const TRectDbl& box) {
  return {{{{box.Left, box.Bottom}, {box.Left, box.Top}},
           {{box.Left, box.Top}, {box.Right, box.Top}},
           {{box.Right, box.Top}, {box.Right, box.Bottom}},
           {{box.Right, box.Bottom}, {box.Left, box.Bottom}}}};
}

}  // namespace vexo
