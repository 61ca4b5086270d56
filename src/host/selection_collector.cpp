/*
 * Reads the selected items straight from the host, item by item, and makes one shape of each.
 * TShapeReader walks down through groups and compound paths and adds what it finds to a single
 * shape, so nesting in the host is lost. The options decide whether lengths and geometry are asked
 * for and whether coordinates are jittered. The shapes are handed over together once all items
 * have been read.
 */
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

#include "base/failure.h"
#include "host/begin_collection.h"
#include "host/collectors.h"
#include "host/page_item.h"

namespace vexo {
namespace {

constexpr TMember FullNameProperty = MemberCode("aiFS");

// The knife needs a way to go, so a lone point becomes a stroke this far up and to the right.
constexpr double LonePointStrokeMm = 0.01;

// The remainder runs from 0 to 999, so an offset lies between 0 and 0.00999 mm.
constexpr int JitterSteps = 1000;
constexpr double JitterStepsPerMm = 100000;

void AddBoundsAsSubpath(const TDispatch& item, TSbpData& subPath) {
  const TBoundRect box = ReadItemBox(item);
  constexpr auto Corner = TBezierNodeData::Corner;
  subPath.Closed = true;
  // Goes counter-clockwise from the bottom left and repeats that corner, as closed paths do.
  subPath.Bezier = {Corner(box.Left, box.Bottom), Corner(box.Right, box.Bottom),
                    Corner(box.Right, box.Top), Corner(box.Left, box.Top),
                    Corner(box.Left, box.Bottom)};
}

void StretchLonePoint(std::vector<TBezierNodeData>& nodes) {
  // Needs a first node. Only the anchor of the copy moves; its handles stay where they were.
  nodes.push_back(nodes.front());
  nodes.back().X += LonePointStrokeMm;
  nodes.back().Y += LonePointStrokeMm;
}

// Turns selected items into shapes, one at a time.
class TShapeReader {
 public:
  explicit TShapeReader(const TCollectorOptions& options) : Options(options) {}

  TOneShapeData ReadShape(const TDispatch& item) {
    const TItemKind kind = ItemKindOf(ReadPageItemType(item));
    // Emptied here because an earlier call has moved the contents out, or may have thrown with the
    // shape half filled.
    Shape = {};
    if (kind != TItemKind::Path) Shape.Color = GetItemColor(item);  // a path's reader does this
    ReadItem(item, kind);
    return std::move(Shape);
  }

 private:
  void ReadItem(const TDispatch& item, TItemKind kind) {
    switch (kind) {
      case TItemKind::Path:
        return ReadPathItem(item);
      case TItemKind::CompoundPath:
        return ReadCompoundPathItem(item);
      case TItemKind::Group:
        return ReadGroupItem(item);
      case TItemKind::NonCurve:
        return AddNonCurveItem(item);
      case TItemKind::Unknown:
        return;
    }
  }

  void ReadPathItem(const TDispatch& item) {
    // Overwrites the colour each time, so a group takes that of the last path read through here.
    Shape.Color = GetItemColor(item);
    AddSubpath(item);
  }

  void ReadCompoundPathItem(const TDispatch& item) {
    const THostCollection paths(item, L"PathItems");
    // The first path goes through ReadPathItem to give the shape its colour; the others add only
    // their outlines.
    if (paths.Count() > 0) ReadPathItem(paths.Item(0));
    for (int i = 1; i < paths.Count(); ++i) AddSubpath(paths.Item(i));
  }

  void ReadGroupItem(const TDispatch& item) {
    const THostCollection members(item, L"PageItems");
    for (int i = 0; i < members.Count(); ++i) {
      const TDispatch member = members.Item(i);
      // Recurses for a group within a group, still adding to the same shape.
      ReadItem(member, ItemKindOf(ReadPageItemType(member)));
    }
  }

  void AddNonCurveItem(const TDispatch& item) {
    // Added even when no geometry is wanted, so that the item still counts as a sub-path.
    TSbpData& subPath = Shape.Sbp.emplace_back();
    if (Options.ReadGeometry) AddBoundsAsSubpath(item, subPath);
  }

  void AddSubpath(const TDispatch& path) {
    // Built apart from the shape, so that the early return for a path without points leaves
    // nothing behind.
    TSbpData subPath;
    if (Options.ReadLengths) subPath.Length = path.Get(L"Length").ToDouble() * PointsToMM;
    if (Options.ReadGeometry) {
      subPath.Closed = path.Get(L"Closed").ToBool();
      subPath.IsCurve = true;
      subPath.Bezier = ReadNodes(path);
      if (subPath.Bezier.empty()) return;
      // Repeats the node after its jitter has been added, so that the path ends exactly where it
      // starts.
      if (subPath.Closed) subPath.Bezier.push_back(subPath.Bezier.front());
      if (subPath.Bezier.size() == 1) StretchLonePoint(subPath.Bezier);
    }
    Shape.Sbp.push_back(std::move(subPath));
  }

  std::vector<TBezierNodeData> ReadNodes(const TDispatch& path) {
    const std::vector<THostPathPoint> points = ReadPathPoints(path);
    // Each call draws an offset of its own, so an anchor and its handles move independently.
    const auto mm = [&](double value) { return value * PointsToMM + GetCoordinateJitter(); };
    std::vector<TBezierNodeData> nodes;
    // One more than the points, for the node that closes the path.
    nodes.reserve(points.size() + 1);
    for (const auto& [anchor, left, right] : points)
      nodes.push_back(
          {mm(anchor.X), mm(anchor.Y), mm(left.X), mm(left.Y), mm(right.X), mm(right.Y)});
    return nodes;
  }

  double GetCoordinateJitter() {
    return Options.Jitter ? Random() % JitterSteps / JitterStepsPerMm : 0;
  }

  TCollectorOptions Options;
  std::minstd_rand Random{
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  TOneShapeData Shape;
};

}  // namespace

void CollectFromSelection(THostLink& host, TShapeData& data, const TCollectorOptions& options,
                          const TCollectorFeedback& feedback) {
  if (!BeginCollection(host, data, options, feedback)) return;
  const TVariant fullName = host.ActiveDocument().Get(FullNameProperty);
  data.FileName = fullName.IsEmpty() ? L"" : fullName.ToText();  // it may never have been saved

  // A failure in here isn't passed on to the caller, unlike one in reading the file name above.
  // `data.Shape` is replaced only after the last item.
  Attempt([&] {
    const std::vector<TDispatch> items = host.SelectedItems();
    data.BoundBox = TBoundRect::Empty();
    TShapeReader reader(options);
    std::vector<TOneShapeData> shapes;
    for (const TDispatch& item : items) {
      // Counts finished shapes: four items give 0, 25, 50 and 75. The factor 100.0 keeps the
      // division out of whole numbers.
      feedback.OnProgress(Trunc(100.0 * shapes.size() / items.size()));
      // Has its own Attempt, so that an item whose box is refused is still read as a shape and
      // merely doesn't widen the box.
      Attempt([&] { data.BoundBox.Widen(ReadItemBox(item)); });
      // An Unknown item gives a shape without sub-paths, which keeps shapes and items in step.
      shapes.push_back(reader.ReadShape(item));
    }
    data.Shape = std::move(shapes);
  });
}

}  // namespace vexo
