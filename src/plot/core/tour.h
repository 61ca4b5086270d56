// One improving sweep over a round trip through paths: a path that lies far from both its
// neighbours moves next to one that is nearer. The time is quadratic in the number of paths.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "plot/core/records.h"

namespace vexo {

// Every index of `records` once, beginning with 0.
std::vector<std::size_t> ImprovedTour(std::span<const TCMXOneRecord> records);

}  // namespace vexo
