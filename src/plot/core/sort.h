// The cutting order: band by band from the bottom up, so that the media is not fed to and fro, and
// on request along a short pen-up way inside each band. Every record stays in the job exactly once.
#pragma once

#include "plot/core/job.h"

namespace vexo {

// For a normalised job whose PointRect are current.
void SortJob(TPlotJob& job);

}  // namespace vexo
