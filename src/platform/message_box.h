#pragma once

#include <windows.h>

#include <string>

namespace vexo {

// The system's error box, on top of everything and modal to all windows of the thread.
inline void ShowErrorBox(const std::wstring& text, const std::wstring& caption,
                         HWND owner = nullptr) {
  MessageBoxW(owner, text.c_str(), caption.c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_TOPMOST);
}

}  // namespace vexo
