// The ways to the cutter: the companion program, a copy of the cutter file, or a raw print job.
// Each tells the user when it fails; only a cutter file that cannot be written or read throws.
#pragma once

#include "plot/core/hpgl.h"
#include "ui/catalogue.h"

namespace vexo {

// Sends the job in PlotTempFile.
void OutputPltFile(const TMessageCatalogue& messages, const TParameters& parameters);

// These two overwrite PlotTempFile with their one line. With SaveToFile, no printer gets it.
void SendPlotterMove(const TMessageCatalogue& messages, const TParameters& parameters, int distMm);
void TraceJobBox(const TMessageCatalogue& messages, const TParameters& parameters,
                 TCollectorPoint farCorner);

}  // namespace vexo
