#pragma once

#include "host/host_link.h"
#include "shapes/core/weeding.h"
#include "ui/translation.h"

namespace vexo {

// Command 6. The shapes stay in `state` until the next run replaces them.
void RunWeedingLines(THostLink& host, TTranslation& translation, TWeedingState& state);

}  // namespace vexo
