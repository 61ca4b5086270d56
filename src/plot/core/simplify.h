// Point reduction. The first point and the last two always stay, and no point is dropped that lies
// further than half the tolerance from the stretch that replaces it.
#pragma once

#include "plot/core/records.h"

namespace vexo {

// The squared distance of `c` from the endless line through `a` and `b`; 0 when those coincide.
double PointToLineDistanceSq(TNodeSimple a, TNodeSimple b, TNodeSimple c);

void SimplifyRecordPoints(TCMXOneRecord& record, double toleranceMm);

}  // namespace vexo
