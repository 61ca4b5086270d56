// The two roads of a job fresh from PrepareJobOrder: to the cutter's bytes, and to the knife's way
// between the paths. Both give nothing when the job fails the size check, and throw on any other
// failure, so that no part of a job is ever passed off as the whole.
#pragma once

#include <optional>
#include <vector>

#include "plot/core/job.h"
#include "plot/core/progress.h"
#include "plot/core/writer.h"

namespace vexo {

// A move with the pen up, in the cutter's coordinates.
struct TKnifeTravel {
  TCollectorPoint From;
  TCollectorPoint To;

  bool operator==(const TKnifeTravel&) const = default;
};

// Reports progress from 0 to 100.
std::optional<TCutterFile> MakeCutterFile(TPlotJob job, const TPlotProgress& progress = {});

// One travel to each path, the first from the origin; start points are left as they were drawn.
// Reports progress from 0 to 80.
std::optional<std::vector<TKnifeTravel>> MakeKnifeWay(TPlotJob job,
                                                      const TPlotProgress& progress = {});

}  // namespace vexo
