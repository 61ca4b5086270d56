#pragma once

#include "driver/window.h"
#include "standin/document.h"

namespace vexo::standin {

// Goes through every command and window as a new user would, taking screenshots. The paths that
// were added to the document are listed in "weeding.txt", to the last bit.
void RunDemoScript(driver::TWindow panel, const TDocument& document);

}  // namespace vexo::standin
