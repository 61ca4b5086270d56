// The two computations of the weeding dialog. Each replaces both results, so that only the last
// one's is ever there to be written; with no source shape neither does anything.
#pragma once

#include <functional>

#include "shapes/core/shapes.h"

namespace vexo {

enum class TWeedSeparators { None, Horizontal, Vertical, Both };

// Lengths are millimetres, and never negative.
struct TWeedingState {
  TVexoShapes WeedSource;
  TVexoShapes WeedLines;  // the lines, then the frame and the separators where there are any
  TVexoShapes WeedBoxes;
  TRectDbl WeedRegion;  // the box of the source, grown by WeedGap

  double WeedGap = 0;
  double WeedShorter = 0;     // taken off both ends of every line
  bool WeedBoundBox = false;  // add the region's frame
  TWeedSeparators WeedSeparators = TWeedSeparators::None;

  double WeedBoxWidth = 0;   // growth along a shape's direction
  double WeedBoxHeight = 0;  // growth across it
  bool WeedBoxAuto = true;   // otherwise every shape counts as horizontal
};

inline constexpr TShapeColor WeedingColor{MakeColor(255, 0, 0), MakeColor(255, 0, 0), 2};
inline constexpr TShapeColor SeparatorColor{MakeColor(0, 255, 0), MakeColor(0, 255, 0), 2};

// Empties both results and sets the region from the source's box.
void ResetWeedingResults(TWeedingState& state);

// `onCrossPointsFound` is told how many seconds that step took.
void ApplyWeedingLines(TWeedingState& state,
                       const std::function<void(double)>& onCrossPointsFound = {});

void ApplyWeedingBoxes(TWeedingState& state);

}  // namespace vexo
