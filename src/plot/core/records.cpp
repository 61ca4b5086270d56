/*
 * Creates plot records from shapes and groups them by colour. Loading fills in only the colours
 * and control polygons; BuildColorOrder reads each PointRect, so CalcPointRects has to run once
 * the points exist and before the grouping.
 */
#include "plot/core/records.h"

#include <unordered_map>

namespace vexo {

TCMXRecords LoadShapesToCMX(const TShapeData& shapeData) {
  TCMXRecords records;
  for (const TOneShapeData& shape : shapeData.Shape) {
    for (const TSbpData& subPath : shape.Sbp) {
      if (!subPath.IsCurve) continue;
      records.Sbp.push_back(
          {.ColorOut = shape.Color, .ColorFill = shape.Color, .Node = ToControlPolygon(subPath)});
    }
  }
  return records;
}

void CalcPointRects(std::span<TCMXOneRecord> records) {
  for (TCMXOneRecord& record : records) record.PointRect = TCMXRect::Of(record.Point);
}

TCMXColorOrder BuildColorOrder(const TCMXRecords& records) {
  TCMXColorOrder colorOrder;
  std::unordered_map<TColor, std::size_t> groupOf;
  for (std::size_t index = 0; index < records.Sbp.size(); ++index) {
    const TCMXOneRecord& record = records.Sbp[index];
    const TColor color = record.ColorFill != 0 ? record.ColorFill : record.ColorOut;
    // The map holds positions in Item, which stay valid as Item grows. Red, blue, red gives two
    // groups in order of first appearance: red with records 0 and 2, blue with record 1.
    const auto [entry, isNew] = groupOf.try_emplace(color, colorOrder.Item.size());
    if (isNew) colorOrder.Item.push_back({.Color = color});

    TCMXColorOneRec& group = colorOrder.Item[entry->second];
    group.Shape.push_back(index);
    group.Rect.Widen(record.PointRect);
  }
  return colorOrder;
}

TCMXRect EnabledBounds(const TCMXColorOrder& colorOrder) {
  TCMXRect bounds = TCMXRect::Empty();
  for (const TCMXColorOneRec& group : colorOrder.Item)
    if (group.Enable) bounds.Widen(group.Rect);
  // With no group enabled, callers get a zero rectangle, not the empty one that Widen starts from.
  return bounds.IsEmpty() ? TCMXRect{} : bounds;
}

}  // namespace vexo
