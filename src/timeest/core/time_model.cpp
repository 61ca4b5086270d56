#include "timeest/core/time_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/failure.h"
#include "timeest/core/knife_motion.h"

namespace vexo {
namespace {

constexpr double SecondsPerHour = 3600;
constexpr double SecondsPerMinute = 60;
constexpr double ReferenceOffsetMicrometres = 350;
constexpr double ShortestJobSeconds = 1;

double Finite(double value) {
  if (!std::isfinite(value)) ThrowOutOfRange();
  return value;
}

// The last segment turns toward the first, in an open path too.
void AddCut(TTimeEstimate& estimate, const TTimeOneRecord& record) {
  const std::size_t count = SegmentCount(record.Node);
  for (std::size_t i = 0; i < count; ++i) {
    const TCubic segment = SegmentAt(record.Node, i);
    estimate.TimeDown += CuttingTime(segment);
    estimate.TimeRotate += RotationTime(segment, SegmentAt(record.Node, (i + 1) % count));
  }
}

void SumUp(TTimeEstimate& estimate, const TTimeCoefficients& coefficients, std::size_t penLifts) {
  const double liftSeconds = coefficients.KoefUD / 1000;
  const double idle = estimate.TimeUp * coefficients.KoefUSK + penLifts * liftSeconds;
  const double total =
      Finite(idle + estimate.TimeDown * coefficients.KoefDSK +
             estimate.TimeRotate / ReferenceOffsetMicrometres * coefficients.KoefOFF);
  estimate.TimeIdle = idle;
  estimate.TimeTotal = total;
  estimate.TimeHours = std::trunc(total / SecondsPerHour);
  estimate.TimeMinutes = std::trunc(std::fmod(total, SecondsPerHour) / SecondsPerMinute);
  estimate.TimeSeconds = std::trunc(std::fmod(total, SecondsPerMinute));
}

}  // namespace

TTimeRecords BuildTimeRecords(const TShapeData& data) {
  TTimeRecords records;
  for (const TOneShapeData& shape : data.Shape)
    for (const TSbpData& subPath : shape.Sbp) records.push_back({ToControlPolygon(subPath)});
  return records;
}

int TTimeEstimate::CommonTime() const { return Round(TimeTotal); }

int TTimeEstimate::CuttingShare() const { return Trunc((1 - TimeIdle / TimeTotal) * 100); }

TTimeEstimate RunTimeModel(const TTimeRecords& records, const TTimeCoefficients& coefficients,
                           const TEstimateProgress& afterRecord) {
  TTimeEstimate estimate;
  Attempt([&] {
    for (std::size_t i = 0; i < records.size(); ++i) {
      // The approach to the first path is not counted.
      if (i > 0) estimate.TimeUp += TravelTime(records[i - 1].Node.back(), records[i].Node.front());
      AddCut(estimate, records[i]);
      SumUp(estimate, coefficients, records.size());

      const auto percent = static_cast<int>(std::uint64_t{100} * (i + 1) / records.size());
      if (afterRecord && afterRecord(percent) == TEstimateFlow::Stop) return;
    }
  });
  estimate.TimeTotal = std::max(estimate.TimeTotal, ShortestJobSeconds);
  return estimate;
}

double CuttingPrice(double hourCost, int commonTime) {
  // Dividing last keeps a price that comes out even from falling a hundredth short.
  return std::trunc(Finite(100 * hourCost * commonTime / SecondsPerHour)) / 100;
}

}  // namespace vexo
