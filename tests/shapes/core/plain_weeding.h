// The weeding rules as plain loops over everything, with no index and no early exit: what the fast
// code must equal bit for bit. The source must be flattened and the region set.
#pragma once

#include "shapes/core/weeding.h"

namespace vexo {

std::vector<TPathType> PlainPathTypes(TVexoOneCurve curve);
std::vector<TChord> PlainLines(TWeedingState state);
std::vector<TChord> PlainSeparators(const TWeedingState& state);
std::vector<TRectDbl> PlainBoxes(const TWeedingState& state);

}  // namespace vexo
