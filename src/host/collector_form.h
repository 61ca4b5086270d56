#pragma once

#include "host/collectors.h"
#include "ui/catalogue.h"

namespace vexo {

enum class TCollectorMode { Selection = 1, SavedDocument = 2 };

// Collects behind a modal progress window. Without shapes in the result, the user has either been
// told that nothing is selected, or the host has failed.
TShapeData RunCollector(const TMessageCatalogue& messages, THostLink& host,
                        TCollectorMode mode = TCollectorMode::Selection,
                        const TCollectorOptions& options = {});

}  // namespace vexo
