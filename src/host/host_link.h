// The one link to the drawing application.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/com.h"

namespace vexo {

struct THostState {
  bool Connected = false;
  bool HasDocument = false;
  std::size_t SelectionCount = 0;

  bool HasSelection() const { return SelectionCount > 0; }
};

class THostLink {
 public:
  // Connects if no earlier check has. Never throws, and keeps nothing but the Application object,
  // which is not replaced even when the host has gone.
  THostState CheckHostState();

  // Empty until a check has connected; calls on it fail until then.
  const TDispatch& HostApp() const { return FHostApp; }

  // Both throw when there is no document.
  TDispatch ActiveDocument() const;
  std::vector<TDispatch> SelectedItems() const;

 private:
  TDispatch FHostApp;
};

}  // namespace vexo
