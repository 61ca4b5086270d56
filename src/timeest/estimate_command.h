#pragma once

#include <list>

#include "host/host_link.h"
#include "timeest/result_form.h"

namespace vexo {

// The result windows that are still open. Each leaves the list when the user closes it.
using TResultWindows = std::list<TKestaFm>;

// Command 5. An estimate shares nothing with another, so the panel may start a second one while
// the first lets messages through.
void RunTimeEstimate(const TMessageCatalogue& messages, THostLink& host, TResultWindows& results);

}  // namespace vexo
