// The plot records: one per curve sub-path, in units of 1/10000 mm, and their colour groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/color.h"
#include "base/plane.h"
#include "host/core/shape_data.h"

namespace vexo {

using TCMXRect = TBox<int>;

struct TCMXOneRecord {
  std::uint16_t Attr = 0;  // fill and outline flags; only a metafile has them
  int WidthOut = 0;        // outline width; only a metafile has one
  TColor ColorOut = 0;
  TColor ColorFill = 0;
  TCMXRect BoundBox;                   // as the metafile gave it, or of the last flattening
  std::vector<TCollectorPoint> Node;   // the cubic control polygon
  std::vector<TCollectorPoint> Point;  // the polyline that is cut
  TCMXRect PointRect;                  // of Point, as of the last CalcPointRects
  double Length = 0;                   // mm, when the flattening was asked for it
};

struct TCMXRecords {
  std::vector<TCMXOneRecord> Sbp;
};

struct TCMXColorOneRec {
  TColor Color = 0;
  std::vector<std::size_t> Shape;     // indices into TCMXRecords::Sbp, ascending
  TCMXRect Rect = TCMXRect::Empty();  // the union of the members' PointRect
  bool Enable = true;                 // the group is cut
};

struct TCMXColorOrder {
  std::vector<TCMXColorOneRec> Item;  // in order of first appearance
};

inline void ClearCMXRecords(TCMXRecords& records) { records = {}; }

// One record, not yet flattened, per curve sub-path. Throws on a curve without nodes and on a
// coordinate that does not fit.
TCMXRecords LoadShapesToCMX(const TShapeData& shapeData);

// A record without points gets the empty rectangle.
void CalcPointRects(std::span<TCMXOneRecord> records);

// Groups the records by their fill colour, or by their outline colour where the fill is 0.
TCMXColorOrder BuildColorOrder(const TCMXRecords& records);

// The bounds of the groups that are cut; all zero when there is none.
TCMXRect EnabledBounds(const TCMXColorOrder& colorOrder);

}  // namespace vexo
