// The cutting time and its price. The model works on its own copy of the artwork, in linear time.
#pragma once

#include <functional>
#include <vector>

#include "host/core/shape_data.h"

namespace vexo {

struct TTimeCoefficients {
  double KoefUSK = 1;     // weight of the pen-up time
  double KoefDSK = 1;     // weight of the pen-down time
  double KoefOFF = 350;   // knife offset, micrometres
  double KoefUD = 150;    // one pen lift, milliseconds
  double HourCost = 200;  // price of one hour
};

struct TTimeOneRecord {
  std::vector<TCollectorPoint> Node;  // a control polygon; never empty
};

using TTimeRecords = std::vector<TTimeOneRecord>;

// One record per sub-path, curve or not. Throws for one without nodes or beyond the integer range.
TTimeRecords BuildTimeRecords(const TShapeData& data);

struct TTimeEstimate {
  // Seconds, before weighting.
  double TimeUp = 0;
  double TimeDown = 0;
  double TimeRotate = 0;

  // Seconds, weighted.
  double TimeIdle = 0;   // pen-up travel and pen lifts
  double TimeTotal = 0;  // at least 1 once the run is over

  // The total in whole numbers, before it was raised to 1.
  double TimeHours = 0;
  double TimeMinutes = 0;
  double TimeSeconds = 0;

  // Both throw std::range_error when absurd coefficients take them beyond an integer.
  int CommonTime() const;    // the total in whole seconds
  int CuttingShare() const;  // the percentage of the total that is not idle
};

enum class TEstimateFlow { Continue, Stop };

// Is told after each record how many percent of them are done.
using TEstimateProgress = std::function<TEstimateFlow(int percent)>;

// A stop or a failure, also one in `afterRecord`, ends the run with the totals reached.
TTimeEstimate RunTimeModel(const TTimeRecords& records, const TTimeCoefficients& coefficients,
                           const TEstimateProgress& afterRecord = {});

// Cut down to whole hundredths. Throws std::range_error when the price is not finite.
double CuttingPrice(double hourCost, int commonTime);

}  // namespace vexo
