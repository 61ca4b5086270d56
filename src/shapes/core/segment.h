// The smallest element of the shape model: a straight or cubic piece and its flattening.
// Coordinates are millimetres, y growing upwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shapes/core/geometry.h"

namespace vexo {

using TNodeSimpleArr = std::vector<TNodeSimple>;

// The subdivision depth of every flattening that is not told otherwise: 34 nodes at most.
inline constexpr int DefaultRecDivMaxLev = 4;

enum class TSegmentType : std::uint8_t { Straight, Cubic };
enum class TSegmentNodeType : std::uint8_t { HandleOnAnchor, HandleOffAnchor };

struct TVexoOneSegment {
  TSegmentType Type_ = TSegmentType::Straight;
  TSegmentNodeType StartNodeType = TSegmentNodeType::HandleOnAnchor;
  TSegmentNodeType EndNodeType = TSegmentNodeType::HandleOnAnchor;
  TNodeSimple StartNode;
  TNodeSimple StartControlNode;  // the control nodes of a straight segment mean nothing
  TNodeSimple EndControlNode;
  TNodeSimple EndNode;
  double LengthFromCDR = 0;  // the length that the segment's source gave it

  // Derived by ApproximateSegment. The first and the last node are the exact anchors.
  TNodeSimpleArr ApproxNode;
  double ApproxLength = 0;
  TRectDbl BoundBox;

  // Not flattened.
  static TVexoOneSegment MakeLine(TNodeSimple start, TNodeSimple end);

  // Flattened.
  static TVexoOneSegment MakeCurve(TNodeSimple start, TNodeSimple startControl,
                                   TNodeSimple endControl, TNodeSimple end);

  // Flattens afresh; below level 1 a cubic too gives only its anchors.
  void ApproximateSegment(int recDivMaxLev);
  bool Approximated() const { return !ApproxNode.empty(); }

  // Out of range, reading gives node 0 (or the origin) and writing does nothing.
  TNodeSimple GetApproxNode(std::size_t item) const;
  void SetApproxNode(std::size_t item, TNodeSimple value);

  // The pieces between successive approximation nodes.
  std::size_t ChordCount() const { return Approximated() ? ApproxNode.size() - 1 : 0; }
  TChord Chord(std::size_t index) const { return {ApproxNode[index], ApproxNode[index + 1]}; }
  double SumOfChords() const;
};

// A segment from anchors and handles in host points: straight when both handles lie on their
// anchors. Not flattened.
TVexoOneSegment CreateFromSegment(TNodeSimple start, TNodeSimple startControl,
                                  TNodeSimple endControl, TNodeSimple end);

}  // namespace vexo
