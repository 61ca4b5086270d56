// Draws the sheet with the job on it, and the knife's way over that.
#pragma once

#include <span>

#include "forms/canvas.h"
#include "plot/core/pipeline.h"
#include "plot/core/preview.h"

namespace vexo {

enum class TPreviewDetail { Curves, Boxes };

// Leaves the pen in the colour of the last path.
void DrawPlotPreview(TCanvas& canvas, const TSheetView& sheet, const TJobView& job,
                     const TPlotArtwork& artwork, TPreviewDetail detail);

// With the canvas's current pen.
void DrawTravels(TCanvas& canvas, const TSheetView& sheet, std::span<const TKnifeTravel> travels);

}  // namespace vexo
