// The fill and the outline of a figure, with their references into the tables resolved.
#pragma once

#include <optional>

#include "cmx/tables.h"

namespace vexo {

struct TCMXFill {
  int Reference = 0;  // 0 is valid and stands for black
  TColor Color = 0;   // never 0, which means "no fill" elsewhere: black is 1
};

// A figure may have a fill that is not uniform, or a reference that leads nowhere.
struct TCMXAttributes {
  bool HasFill = false;
  bool HasOutline = false;
  std::optional<TCMXFill> Fill;
  std::optional<TCMXColorToLoad> Outline;
};

// Reads the attributes and leaves the reader behind them.
TCMXAttributes ReadCMXRenderingAttr(TCMXReader& reader, const TCMXTables& tables);

// Reads untagged attributes from both ends, whatever lies between: the fill from the front, and
// the outline from just before `end`.
TCMXAttributes ReadCMXAttrEnds(TCMXReader reader, TFileOffset end, const TCMXTables& tables);

}  // namespace vexo
