/*
 * Writes paths into the active document through the host's object model. Each write makes its own
 * TDocumentWriter, which adds an item to the current layer and then its points one by one.
 * TryToWrite turns a failure anywhere in that chain into the Refused flag. The collection
 * overloads pass down to the single-shape ones and combine their flags.
 */
#include "shapes/host_export.h"

#include <optional>

#include "base/failure.h"
#include "host/page_item.h"

namespace vexo {
namespace {

constexpr TMember PointContainerProperty = MemberCode("xxPO");
constexpr TMember CurrentLayerProperty = MemberCode("aiCL");
constexpr TMember PathsProperty = MemberCode("caPA");
constexpr TMember AddPathMethod = MemberCode("caPc");
constexpr TMember CompoundPathsProperty = MemberCode("caCP");
constexpr TMember AddCompoundPathMethod = MemberCode("caCc");

class TDocumentWriter {
 public:
  explicit TDocumentWriter(const THostLink& host)
      : Document(host.ActiveDocument()), Container(Document.Get(PointContainerProperty)) {}

  TDispatch WritePath(const TVexoOnePath& path) {
    TDispatch item = AddToLayer(PathsProperty, AddPathMethod);
    WritePoints(item, path.Segment);
    return item;
  }

  TDispatch WriteCompoundPath(const std::vector<TVexoOnePath>& paths) {
    TDispatch compound = AddToLayer(CompoundPathsProperty, AddCompoundPathMethod);
    const TDispatch pathItems = compound.Get(L"PathItems").ToObject();
    const TMember add = pathItems.LookUp(L"Add");
    // Paths without segments are skipped because WritePoints reads the first segment
    // unconditionally.
    for (const TVexoOnePath& path : paths)
      if (!path.Segment.empty()) WritePoints(pathItems.Call(add).ToObject(), path.Segment);
    return compound;
  }

 private:
  TDispatch AddToLayer(TMember collection, TMember add) const {
    const TDispatch layer = Document.Get(CurrentLayerProperty).ToObject();
    return layer.Get(collection).ToObject().Call(add).ToObject();
  }

  void WritePoints(const TDispatch& item, const std::vector<TVexoOneSegment>& segments) {
    const TDispatch pathPoints = item.Get(L"PathPoints").ToObject();
    const TMember add = pathPoints.LookUp(L"Add");
    // The member lookup needs a live point, so it waits for the first one and then serves the rest
    // of the path.
    std::optional<TPathPointMembers> members;

    // `arrival` is where the segment before ends: the anchor itself, unless the path has a gap.
    const auto addPoint = [&](TNodeSimple anchor, TNodeSimple arrival) {
      const TDispatch point = pathPoints.Call(add).ToObject();
      if (!members) members.emplace(point);
      point.Put(members->Anchor, InPoints(anchor));
      point.Put(members->LeftDirection, InPoints(arrival));
      point.Put(members->RightDirection, InPoints(anchor));
    };

    // A path of n segments gives n + 1 points. For A–B followed by C–D, the points are A, C and D;
    // C gets B as its left direction, so the gap survives only in that handle. Control nodes are
    // not written.
    TNodeSimple arrival = segments.front().StartNode;
    for (const TVexoOneSegment& segment : segments) {
      addPoint(segment.StartNode, arrival);
      arrival = segment.EndNode;
    }
    addPoint(arrival, arrival);
  }

  // Returns the one shared container, which holds just the latest point. The result must be used
  // before the next call refills it.
  const TVariant& InPoints(TNodeSimple mm) {
    Container.SetElement(0, mm.X / PointsToMM);
    Container.SetElement(1, mm.Y / PointsToMM);
    return Container;
  }

  TDispatch Document;
  TVariant Container;  // an [x, y] of the host's own making, refilled for every point
};

template <class TWrite>
TWriteResult TryToWrite(const THostLink& host, const TWrite& write) {
  TWriteResult result;
  // The writer is constructed inside the attempt too, so a host without a usable document also
  // ends as Refused, with Item left empty.
  result.Refused = !Attempt([&] { result.Item = write(TDocumentWriter(host)); });
  return result;
}

}  // namespace

TWriteResult CreateShapeInDocument(const THostLink& host, const TVexoOnePath& path) {
  if (path.Segment.empty()) return {};
  return TryToWrite(host, [&](TDocumentWriter writer) { return writer.WritePath(path); });
}

TWriteResult CreateIDrawShape(const THostLink& host, const TVexoOneCurve& curve) {
  // Only the flag of a single path is handed on; its Item is dropped.
  if (curve.Path.size() <= 1) return {CreateShapeInDocument(host, curve.GetPath(0)).Refused};
  return TryToWrite(host,
                    [&](TDocumentWriter writer) { return writer.WriteCompoundPath(curve.Path); });
}

TWriteResult CreateShapeInDocument(const THostLink& host, const TVexoOneShape& shape) {
  return CreateIDrawShape(host, shape.Curve);
}

TWriteResult CreateShapeInDocument(const THostLink& host, const TVexoShapes& shapes) {
  TWriteResult result;
  for (const TVexoOneShape& shape : shapes.Shape)
    if (CreateShapeInDocument(host, shape).Refused) result.Refused = true;
  return result;
}

}  // namespace vexo
