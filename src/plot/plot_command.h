#pragma once

#include "host/host_link.h"
#include "ui/catalogue.h"

namespace vexo {

// Command 1: collects the selection and shows the plot dialog.
void PlotCommand(const TMessageCatalogue& messages, THostLink& host);

}  // namespace vexo
