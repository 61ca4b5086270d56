// Writes the shape model into the host's active document: each path as the polyline of its
// segments' ends, and nothing but geometry. No writer throws, and none takes back what it wrote
// before the host refused a call.
#pragma once

#include "host/host_link.h"
#include "shapes/core/shapes.h"

namespace vexo {

struct [[nodiscard]] TWriteResult {
  bool Refused = false;  // something is missing from the document
  TDispatch Item;        // the new item, where the writer names one and nothing was refused
};

// Gives the new path item. A path without segments writes nothing.
TWriteResult CreateShapeInDocument(const THostLink& host, const TVexoOnePath& path);

// One path becomes a path item; several become a compound path item, which is given.
TWriteResult CreateIDrawShape(const THostLink& host, const TVexoOneCurve& curve);
TWriteResult CreateShapeInDocument(const THostLink& host, const TVexoOneShape& shape);

// A shape that is refused does not stop those after it.
TWriteResult CreateShapeInDocument(const THostLink& host, const TVexoShapes& shapes);

}  // namespace vexo
