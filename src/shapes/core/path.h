// One sub-path of a shape. Every query works on the flattening, never on the Bezier data; those
// that are not const flatten the path first if nobody has. Whoever changes a segment afterwards
// flattens again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "shapes/core/segment.h"

namespace vexo {

// Segments whose boxes are farther apart than this are not searched for crossings.
inline constexpr double CrossingToleranceMm = 0.00001;

// The distance to a path that has no chord.
inline constexpr double NoDistanceMm = MaxInt;

enum class TPathType : std::int8_t { Hole = -1, Open = 0, Outer = 1 };

// Seen in the direction of travel, y growing upwards.
enum class TPathSide { Left, Right };

struct TNearestPoint {
  TNodeSimple Point;
  double Distance = 0;
  double Offset = 0;  // along the path, from its first node
};

class TVexoOnePath {
 public:
  std::vector<TVexoOneSegment> Segment;
  TPathType Type_ = TPathType::Open;  // set by the curve's classification
  bool MarkedClosed = false;          // what the path's source said; Closed asks the geometry
  double LengthFromCDR = 0;           // what the source said: the host says it in points
  TRectDbl BoundBox;                  // derived by ApproximatePath

  static TVexoOnePath CreatePathFromTwoPoints(TNodeSimple start, TNodeSimple end);

  // The rectangle that stands for an item which is not a path.
  static TVexoOnePath CreatePathFromBox(const TRectDbl& box);

  void AddSegment(TVexoOneSegment segment) { Segment.push_back(std::move(segment)); }

  // Flattens every segment afresh.
  void ApproximatePath(int recDivMaxLev);
  bool Approximated() const { return FApproximated; }

  // Whether the path ends exactly where it starts.
  bool Closed() const;

  double Length();

  // Positive for a clockwise path, 0 for an open one.
  double Area();

  // Even-odd. The right and top edges belong to the inside, the left and bottom ones do not.
  bool IsPointInsidePath(TNodeSimple point);

  // Ordered by this path's segment, the target's segment, then their chords. A crossing on a node
  // is reported once for each chord that meets there.
  TNodeSimpleArr GetIntersections(TVexoOnePath& targetPath);

  double DistanceToPoint(TNodeSimple point);

  // Of equally near chords the first wins. Nothing for a path without segments.
  std::optional<TNearestPoint> GetNearestPoint(TNodeSimple point);

  // The point `offset` along the path; outside the path, its last node. The origin for a path that
  // is not flattened.
  TNodeSimple GetPointPositionAt_New(double offset) const;

  // The direction in degrees at `offset`; outside the path, that of its last chord. 0 for a path
  // that is not flattened.
  double GetTangentAt_New(double offset) const;

  // A copy whose approximation nodes run `offset` beside this path's, with mitred joins. The
  // segments keep their Bezier data and their own boxes.
  TVexoOnePath GetParallelPath(double offset, TPathSide side) const;

 private:
  void ApproximateOnce() {
    if (!FApproximated) ApproximatePath(DefaultRecDivMaxLev);
  }

  template <class TVisit>
  void ForEachChord(const TVisit& visit) const {
    for (const TVexoOneSegment& segment : Segment)
      for (std::size_t i = 0; i < segment.ChordCount(); ++i) visit(segment.Chord(i));
  }

  bool FApproximated = false;
  double FLength = 0;
};

// The sides of a box, clockwise from its bottom left corner.
std::array<TChord, 4> ClockwiseSides(const TRectDbl& box);

}  // namespace vexo
