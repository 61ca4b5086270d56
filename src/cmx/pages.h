// Walks the pages of a CMX metafile. No byte belongs to two instructions, so reading always ends,
// and what comes out is in proportion to the size of the file.
#pragma once

#include <functional>

#include "cmx/figures.h"

namespace vexo {

struct TCMXConsumer {
  std::function<void(const TCMXPolyCurve&)> OnPolyCurve;
  std::function<void(const TCMXRectangle&)> OnRectangle;
  std::function<void(double fractionOfPage)> OnProgress;  // after each instruction; may be empty
};

// Hands over the figures in the order of the file, leaving out the malformed ones. Throws at a page
// that breaks off or runs in a circle, after handing over what came before.
void ReadCMXPages(const TCMXReader& file, const TCMXTables& tables, const TCMXConsumer& consumer);

}  // namespace vexo
