// The two kinds of figure that are taken from a CMX metafile, in units of 1/10000 mm.
#pragma once

#include <vector>

#include "cmx/attributes.h"

namespace vexo {

enum class TCMXNodeType { Move, Line, Curve, Control };

struct TNd {
  TCollectorPoint Point;
  TCMXNodeType Type = TCMXNodeType::Move;
};

struct TCMXPolyCurve {
  TCMXAttributes Attributes;
  std::vector<TNd> Nodes;  // as they come: a curve node need not have two nodes before it
  TBox<int> Box;           // as the file gives it, not transformed
};

struct TCMXRectangle {
  TCMXAttributes Attributes;
  TBox<int> Box;

  // The closed outline, from the bottom left corner upwards.
  std::vector<TCollectorPoint> ControlPolygon() const;
};

// What the figure readers need besides the bytes.
struct TCMXContext {
  const TCMXTables& Tables;
  TCMXMatrix Transform;
};

// Both read the body of an instruction, with which the reader ends. They throw when it is
// malformed, and when the transform takes a point beyond the integer range.
TCMXPolyCurve ReadCMXPolyCurve(TCMXReader reader, const TCMXContext& context);
TCMXRectangle ReadCMXRectangle(TCMXReader reader, const TCMXContext& context);

// Continues a control polygon, which is not empty, to node `index`; a line starts at `lineStart`.
// Only a line node, and a curve node with two nodes before it, make a segment.
void AppendCMXSegment(std::vector<TCollectorPoint>& polygon, const std::vector<TNd>& nodes,
                      std::size_t index, TCollectorPoint lineStart);

}  // namespace vexo
