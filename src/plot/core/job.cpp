#include "plot/core/job.h"

#include <utility>

namespace vexo {

TJobTransform MakeJobTransform(const TJobPlacement& placement, const TParameters& parameters) {
  return {.SizeScaleW = placement.SizeWScale,
          .SizeScaleH = placement.SizeHScale,
          .BlockHeight = static_cast<double>(parameters.SortBlockHeight) * UnitsPerMm,
          .DX = ToUnits(placement.PositionDX),
          .DY = ToUnits(placement.PositionDY),
          .PassCount = Trunc(placement.PassC)};
}

TPlotJob PrepareJobOrder(const TPlotArtwork& artwork, TParameters parameters,
                         const TJobTransform& transform) {
  TPlotJob job{.JobParameters = std::move(parameters),
               .JobTransform = transform,
               .SizeCheckBounds = artwork.SelectionBounds};
  for (const TCMXColorOneRec& group : artwork.ColorOrder.Item) {
    if (!group.Enable) continue;
    for (const std::size_t index : group.Shape)
      job.JobOrder.push_back({.Node = artwork.CMXRecords.Sbp[index].Node});
  }
  return job;
}

}  // namespace vexo
