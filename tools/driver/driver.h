// Plays the user while a command shows its modal dialogs, from a timer on the command's thread.
#pragma once

#include <functional>

#include "driver/window.h"

namespace vexo::driver {

using TAction = std::function<void(TWindow)>;

// Runs `command`, and again and again hands `respond` each window that is open to input. A window
// is not offered while an earlier response to it is still under way.
void Respond(const std::function<void()>& command, const TAction& respond);

// The action to take on the next window that shows the cue.
struct TStep {
  std::wstring Cue;
  TAction Action;
};

// Runs `command` and takes the steps in order. A dialog that an action opens is the next step's.
// Throws unless all steps were taken.
void Drive(const std::function<void()>& command, const std::vector<TStep>& steps);

inline void Escape(TWindow) { PressKey(VK_ESCAPE); }

inline TAction Press(const std::wstring& button) {
  return [button](TWindow window) { window.Click(button); };
}

}  // namespace vexo::driver
