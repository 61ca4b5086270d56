// Lengths are millimetres as doubles, or integer "units" of 1/10000 mm; y grows upwards.
#pragma once

#include <cstdint>

#include "base/rounding.h"

namespace vexo {

inline constexpr int UnitsPerMm = 10000;
inline constexpr double MmPerInch = 25.4;

// Millimetres per host point. 25.4 / 72 would come out one unit in the last place lower.
inline constexpr double PointsToMM = 254.0 / 720.0;

inline int ToUnits(double mm) { return Trunc(mm * UnitsPerMm); }
constexpr double ToMm(std::int64_t units) { return static_cast<double>(units) / UnitsPerMm; }

}  // namespace vexo
