// The passes that measure a flattened job and carry it from the drawing to the cutter's
// coordinates. They leave PointRect to the caller, and throw on a coordinate that does not fit.
#pragma once

#include "plot/core/job.h"

namespace vexo {

// JobBounds and JobArea from `bounds` widened by the records' PointRect; all zero if that is empty.
void CalcJobBounds(TPlotJob& job, TCMXRect bounds = TCMXRect::Empty());

// False when the job is more than 5 mm wider or higher than the selection it was made from.
bool PassesSizeCheck(const TPlotJob& job);

// Moves the corner of JobBounds to the origin, with the size scale and the mirror.
void NormalizeJob(TPlotJob& job);

// Moves a normalised job to its position, with the swap of the axes and a margin in which the
// knife can swing. JobBounds then reaches from the origin to the far corner.
void OffsetJob(TPlotJob& job);

}  // namespace vexo
