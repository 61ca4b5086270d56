// The sign that the demo opens.
#pragma once

#include "standin/document.h"

namespace vexo::standin {

// 600 x 300 mm from the origin, all selected, in this order: the group "OPEN" in orange (RGB), a
// rule, a picture, a rule, and the group "BAR * CAFE". The rules and the second line are in dark
// blue (CMYK). Letters with holes are compound paths: 21 paths in all, none touching another.
TDocument SampleSign();

}  // namespace vexo::standin
