// The opening that both collectors share.
#pragma once

#include "host/collectors.h"

namespace vexo {

// Drops the shapes of the last collection and tells whether there is a selection to read.
inline bool BeginCollection(THostLink& host, TShapeData& data, const TCollectorOptions& options,
                            const TCollectorFeedback& feedback) {
  data.Shape.clear();
  if (host.CheckHostState().HasSelection()) return true;
  if (!options.Silent) feedback.OnNothingSelected();
  return false;
}

}  // namespace vexo
