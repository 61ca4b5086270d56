// How long single movements of a drag-knife cutter take. The speeds, and the rough values of pi
// that they are computed with, are empirical; the user's coefficients are tuned against them.
#pragma once

#include "base/cubic.h"

namespace vexo {

// Seconds for a straight move, with the knife up or down.
double TravelTime(TCollectorPoint from, TCollectorPoint to);

// Seconds for cutting along a segment: never less than for a straight cut of the same length.
double CuttingTime(const TCubic& segment);

// Seconds for swinging a knife of the reference offset round the joint between two segments.
double RotationTime(const TCubic& before, const TCubic& after);

// The cutting speed in mm/s along a bend.
double CurveSpeed(double radiusMm);

}  // namespace vexo
