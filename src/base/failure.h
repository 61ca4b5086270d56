// The one way to swallow a failure on purpose.
#pragma once

#include <exception>

namespace vexo {

// Runs `action` and tells whether it came to its end.
template <class TAction>
bool Attempt(TAction&& action) noexcept {
  try {
    action();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vexo
