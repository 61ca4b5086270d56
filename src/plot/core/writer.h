// The cutter file of a prepared job: its paths in order, compensated for the cutter's scale and its
// knife, and for a job with crop marks inside the frame that makes the cutter look for them.
#pragma once

#include <string>

#include "plot/core/job.h"

namespace vexo {

struct TCutterFile {
  std::string Bytes;
  double CutLength = 0;  // mm with the pen down; only measured when WriteLOGS is set
  double JobArea = 0;    // m²
};

TCutterFile WritePltFile(const TPlotJob& job);

}  // namespace vexo
