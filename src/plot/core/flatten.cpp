#include "plot/core/flatten.h"

#include <stdexcept>

#include "plot/core/measures.h"

namespace vexo {
namespace {

std::vector<TCollectorPoint> Polyline(std::span<const TCollectorPoint> polygon,
                                      TFlatness flatness) {
  if (polygon.empty()) throw std::invalid_argument("A path has no points.");

  std::vector<TCollectorPoint> points{polygon.front()};
  for (std::size_t segment = 0; segment < SegmentCount(polygon); ++segment) {
    const TCubic cubic = SegmentAt(polygon, segment);
    if (!cubic.IsStraight()) SubdivideCubic(cubic, flatness, points);
    points.push_back(cubic.End);
  }
  points.shrink_to_fit();
  return points;
}

double LengthMm(std::span<const TCollectorPoint> points) {
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += DistanceMm(points[i - 1], points[i]);
  return length;
}

}  // namespace

void FlattenCMXRecord(TCMXOneRecord& record, TFlatness flatness, TRecordLength length) {
  record.Point = Polyline(record.Node, flatness);
  record.BoundBox = TCMXRect::Of(record.Point);
  record.Length = length == TRecordLength::Measure ? LengthMm(record.Point) : 0;
}

void FlattenCMXRecords(std::span<TCMXOneRecord> records, TFlatness flatness, TRecordLength length,
                       TCMXProgress progress) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    progress.StepProgress(static_cast<double>(i + 1) / static_cast<double>(records.size()));
    FlattenCMXRecord(records[i], flatness, length);
  }
}

}  // namespace vexo
