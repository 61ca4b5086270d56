// Where the knife enters and leaves a closed path. The outline stays the same, and open paths are
// never touched.
#pragma once

#include "plot/core/job.h"

namespace vexo {

// Starts each closed path where the blade already points the right way, or nearest to the end of
// the path before it.
void ChangeFirstPoints(TPlotJob& job);

// Runs the knife over the start of each closed path again, so that the cut separates cleanly. A
// job of several passes does that anyway.
void AddOvercut(TPlotJob& job);

}  // namespace vexo
