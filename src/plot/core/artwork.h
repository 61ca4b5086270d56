// The collected selection as the plot dialog holds it. Jobs copy from it and never change it.
#pragma once

#include "host/core/shape_data.h"
#include "plot/core/records.h"

namespace vexo {

struct TPlotArtwork {
  TCMXRecords CMXRecords;  // flattened coarsely, for their boxes
  TCMXColorOrder ColorOrder;

  // As the host gave them, items that are not curves included. Where it gave none that can be
  // held, the curves' own.
  TCMXRect SelectionBounds;
};

// The number of sub-paths that are not curves, and so will not be cut.
int CountLostObjects(const TShapeData& shapeData);

// Throws where LoadShapesToCMX does.
TPlotArtwork LoadPlotArtwork(const TShapeData& shapeData);

}  // namespace vexo
