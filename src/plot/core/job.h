// One run of the cutter. It owns everything that it reads, so nothing that happens in the dialog
// meanwhile can alter it, and nothing that it does needs undoing.
#pragma once

#include <vector>

#include "plot/core/artwork.h"
#include "plot/core/parameters.h"

namespace vexo {

// How the dialog's controls place the job on the sheet.
struct TJobPlacement {
  double PositionDX = 0;    // mm
  double PositionDY = 0;    // mm
  double SizeWScale = 100;  // percent
  double SizeHScale = 100;  // percent
  double PassC = 1;
  bool Mirror = false;  // for the preview; a job takes it from the profile, once that is saved
};

struct TJobTransform {
  double SizeScaleW = 100;  // percent
  double SizeScaleH = 100;  // percent
  double BlockHeight = 0;   // the sort's band height, in whole units
  int DX = 0;               // units
  int DY = 0;               // units
  int PassCount = 1;
};

struct TPlotJob {
  TParameters JobParameters;
  TJobTransform JobTransform;
  TCMXRect SizeCheckBounds;             // the selection's
  std::vector<TCMXOneRecord> JobOrder;  // the records, in cutting order
  TCMXRect JobBounds;                   // follows the job through the passes
  double JobArea = 0;                   // m², of JobBounds as of the last CalcJobBounds
};

TJobTransform MakeJobTransform(const TJobPlacement& placement, const TParameters& parameters);

// A job of the enabled groups' records, group by group, not yet flattened.
TPlotJob PrepareJobOrder(const TPlotArtwork& artwork, TParameters parameters,
                         const TJobTransform& transform);

}  // namespace vexo
