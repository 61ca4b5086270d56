// How long work on the plot records tells its caller how far it has come.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "base/rounding.h"

namespace vexo {

// Receives a percentage. An empty callback means that nobody is watching.
using TPlotProgress = std::function<void(int percent)>;

// Turns a stream of fractions into a report at each change of the whole percentage, 0 to 99.
class TCMXProgress {
 public:
  TCMXProgress() = default;
  explicit TCMXProgress(TPlotProgress report) : Report(std::move(report)) {}

  bool IsOn() const { return Report != nullptr; }

  void StepProgress(double fraction) {
    if (!IsOn()) return;
    const int percent = Trunc(std::clamp(fraction * 100, 0.0, 99.0));
    if (std::exchange(LastPercent, percent) != percent) Report(percent);
  }

 private:
  TPlotProgress Report;
  int LastPercent = 0;
};

}  // namespace vexo
