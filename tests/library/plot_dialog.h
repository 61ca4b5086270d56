// The way around the plot dialog.
#pragma once

#include "driver/window.h"

namespace vexo {

enum { MainTab, LayoutTab, ColorTab, PrepressTab, AdvancedTab };

// The sheet is 293 pixels wide in the preview, so a pixel is 1000 / 293 mm.
inline driver::TWindow PreviewOf(driver::TWindow dialog) { return dialog.After(L"Preview", 3); }

inline void ChooseUnit(driver::TWindow dialog, const std::wstring& unit) {
  dialog.OpenTab(AdvancedTab);
  dialog.After(L"Units").Choose(unit);
}

}  // namespace vexo
