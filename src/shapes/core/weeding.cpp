/*
 * Runs the two weeding computations on one shared state. Both flatten the source, clear the old
 * results and set the region before they build anything, since the builders read the flattened
 * nodes and the region.
 */
#include "shapes/core/weeding.h"

#include <chrono>

#include "shapes/core/line_trimming.h"
#include "shapes/core/separators.h"
#include "shapes/core/weeding_boxes.h"
#include "shapes/core/weeding_lines.h"

namespace vexo {
namespace {

void Prepare(TWeedingState& state) {
  // Flattening comes first because the region is derived from the source box that it recalculates.
  state.WeedSource.ApproximateShapes(DefaultRecDivMaxLev, TBoxUpdate::ReCalculate);
  ResetWeedingResults(state);
}

}  // namespace

void ResetWeedingResults(TWeedingState& state) {
  state.WeedLines = {};
  state.WeedBoxes = {};
  state.WeedRegion = state.WeedSource.BoundBox.Grown(state.WeedGap, state.WeedGap);
}

void ApplyWeedingLines(TWeedingState& state,
                       const std::function<void(double)>& onCrossPointsFound) {
  if (state.WeedSource.Shape.empty()) return;
  Prepare(state);

  const auto started = std::chrono::steady_clock::now();
  const TCrossPathShapes crossShapes = FindCrossPoints(state.WeedSource);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  // An empty std::function would throw when called, hence the test.
  if (onCrossPointsFound) onCrossPointsFound(elapsed.count());

  BuildWeedingLines(state, crossShapes);
  TrimLinesAndAddFrame(state);
  // Separators are added after trimming, so the trimming step does not work on them.
  AddSeparatorLines(state);
}

void ApplyWeedingBoxes(TWeedingState& state) {
  if (state.WeedSource.Shape.empty()) return;
  Prepare(state);
  BuildWeedingBoxes(state);
}

}  // namespace vexo
