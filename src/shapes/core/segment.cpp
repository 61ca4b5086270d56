/*
 * Builds straight and cubic segments and flattens them into a polyline. The Make functions take
 * millimetres, while CreateFromSegment takes host points and converts them. Flattening fills
 * ApproxNode first, then derives the chord length and the box from it, so both describe the nodes
 * of the last flattening.
 */
#include "shapes/core/segment.h"

#include "base/cubic.h"

namespace vexo {
namespace {

constexpr double FlatnessToleranceSq = 0.001;  // mm²

TSegmentNodeType NodeTypeOf(TNodeSimple anchor, TNodeSimple handle) {
  return handle == anchor ? TSegmentNodeType::HandleOnAnchor : TSegmentNodeType::HandleOffAnchor;
}

}  // namespace

TVexoOneSegment TVexoOneSegment::MakeLine(TNodeSimple start, TNodeSimple end) {
  const TNodeSimple middle{(start.X + end.X) / 2, (start.Y + end.Y) / 2};
  return {.StartNode = start,
          .StartControlNode = middle,
          .EndControlNode = middle,
          .EndNode = end,
          .LengthFromCDR = PointsDistance(start, end)};
}

TVexoOneSegment TVexoOneSegment::MakeCurve(TNodeSimple start, TNodeSimple startControl,
                                           TNodeSimple endControl, TNodeSimple end) {
  TVexoOneSegment segment{.Type_ = TSegmentType::Cubic,
                          .StartNodeType = TSegmentNodeType::HandleOffAnchor,
                          .EndNodeType = TSegmentNodeType::HandleOffAnchor,
                          .StartNode = start,
                          .StartControlNode = startControl,
                          .EndControlNode = endControl,
                          .EndNode = end};
  // A curve made here has no length from a source, so the flattened length stands in for it and
  // has to be computed first.
  segment.ApproximateSegment(DefaultRecDivMaxLev);
  segment.LengthFromCDR = segment.ApproxLength;
  return segment;
}

void TVexoOneSegment::ApproximateSegment(int recDivMaxLev) {
  std::vector<TCollectorPoint> inner;
  if (Type_ == TSegmentType::Cubic && recDivMaxLev > 0) {
    SubdivideCubic(
        {ToUnits(StartNode), ToUnits(StartControlNode), ToUnits(EndControlNode), ToUnits(EndNode)},
        {recDivMaxLev, FlatnessToleranceSq}, inner);
  }
  // The anchors are stored as they are, not sent through ToUnits and ToMm, so neighbouring
  // segments that share an anchor still meet exactly after flattening.
  ApproxNode.clear();
  ApproxNode.reserve(inner.size() + 2);
  ApproxNode.push_back(StartNode);
  for (const TCollectorPoint point : inner) ApproxNode.push_back(ToMm(point));
  ApproxNode.push_back(EndNode);
  ApproxLength = SumOfChords();
  BoundBox = TRectDbl::Of(ApproxNode);
}

TNodeSimple TVexoOneSegment::GetApproxNode(std::size_t item) const {
  if (item < ApproxNode.size()) return ApproxNode[item];
  return Approximated() ? ApproxNode.front() : TNodeSimple{};
}

void TVexoOneSegment::SetApproxNode(std::size_t item, TNodeSimple value) {
  // Moving a node leaves ApproxLength and BoundBox as they were.
  if (item < ApproxNode.size()) ApproxNode[item] = value;
}

double TVexoOneSegment::SumOfChords() const {
  double sum = 0;
  for (std::size_t i = 0; i < ChordCount(); ++i) sum += Chord(i).Length();
  return sum;
}

TVexoOneSegment CreateFromSegment(TNodeSimple start, TNodeSimple startControl,
                                  TNodeSimple endControl, TNodeSimple end) {
  // The comparison is made in host points, before conversion. With one handle on its anchor and
  // the other off, the segment is still Cubic, and only the node types differ.
  const bool straight = startControl == start && endControl == end;
  return {.Type_ = straight ? TSegmentType::Straight : TSegmentType::Cubic,
          .StartNodeType = NodeTypeOf(start, startControl),
          .EndNodeType = NodeTypeOf(end, endControl),
          .StartNode = FromHostPoints(start),
          .StartControlNode = FromHostPoints(startControl),
          .EndControlNode = FromHostPoints(endControl),
          .EndNode = FromHostPoints(end)};
}

}  // namespace vexo
