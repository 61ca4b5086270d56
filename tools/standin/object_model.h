// The automation objects of the drawing application, over the stand-in's documents.
#pragma once

#include <memory>
#include <vector>

#include "standin/automation.h"
#include "standin/document.h"

namespace vexo::standin {

struct TWorkspace {
  std::vector<std::shared_ptr<TDocument>> Documents;  // the last one is active
  std::vector<TItem> Clipboard;
};

TObject ApplicationObject(std::shared_ptr<TWorkspace> workspace);
TObject SaveOptionsObject();

}  // namespace vexo::standin
