/*
 * Puts the records of a job into cutting order. A stable sort groups them by the band their lower
 * edge falls in; the optimised mode then plans each band on its own, first greedily from the pen
 * position to the nearest start, then with one improving sweep. The pen position is carried from
 * band to band, so the bands have to be planned in their sorted order. Indices count within a
 * band, not within the job.
 */
#include "plot/core/sort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "base/box_tree.h"
#include "plot/core/measures.h"
#include "plot/core/tour.h"

namespace vexo {
namespace {

using TBand = std::span<TCMXOneRecord>;

// A smaller band keeps the order of the stable sort, and the pen position passes it unchanged.
constexpr std::size_t MinOptimisedBand = 3;
constexpr std::size_t MaxImprovedBand = 399;  // the improvement is quadratic

// The index reckons in doubles. Widening its limit by more than they can be off loses no tie.
constexpr double RoundingAllowance = 1 + 1e-12;

// `order` must name each index of the band once: the records are moved out, so a repeated index
// would yield an emptied one.
void Reorder(TBand band, std::span<const std::size_t> order) {
  std::vector<TCMXOneRecord> ordered;
  ordered.reserve(order.size());
  for (const std::size_t index : order) ordered.push_back(std::move(band[index]));
  std::move(ordered.begin(), ordered.end(), band.begin());
}

TNodeSimple AsDoubles(TCollectorPoint point) {
  return {static_cast<double>(point.X), static_cast<double>(point.Y)};
}

// Box k is the start of band[k], which lets search results and removals use band indices. Each
// record needs at least one point.
TBoxTree IndexOfStarts(TBand band) {
  std::vector<TRectDbl> starts;
  starts.reserve(band.size());
  for (const TCMXOneRecord& record : band)
    starts.push_back(TRectDbl::Around(AsDoubles(record.Point.front())));
  return TBoxTree(starts);
}

// Among equally near starts, the one that comes last in the band.
std::size_t NearestStart(const TBoxTree& starts, TBand band, TCollectorPoint pen) {
  std::size_t nearest = 0;
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  starts.Search(
      std::numeric_limits<double>::infinity(),
      [&](const TRectDbl& box) { return SquaredDistance(AsDoubles(pen), box); },
      [&](std::size_t index) {
        const std::int64_t distance = SquaredUnits(pen, band[index].Point.front());
        if (distance < least || (distance == least && index > nearest)) {
          nearest = index;
          least = distance;
        }
        return static_cast<double>(least) * RoundingAllowance;
      });
  return nearest;
}

std::vector<std::size_t> NearestNeighbourOrder(TBand band, TCollectorPoint pen) {
  TBoxTree starts = IndexOfStarts(band);
  std::vector<std::size_t> order(band.size());
  for (std::size_t& next : order) {
    next = NearestStart(starts, band, pen);
    starts.Remove(next);
    // The next search starts where this path ends, not where it began.
    pen = band[next].Point.back();
  }
  return order;
}

// Returns the pen position from which the next band is planned.
TCollectorPoint OptimiseBand(TBand band, TCollectorPoint pen) {
  if (band.size() < MinOptimisedBand) return pen;
  Reorder(band, NearestNeighbourOrder(band, pen));
  pen = band.back().Point.back();
  // The sweep keeps the first record first, so the approach from the band before still holds.
  if (band.size() <= MaxImprovedBand) Reorder(band, ImprovedTour(band));
  return pen;
}

}  // namespace

void SortJob(TPlotJob& job) {
  const TSortMode mode = job.JobParameters.SortCombo;
  const double bandHeight = job.JobTransform.BlockHeight;
  if (mode == TSortMode::None || bandHeight <= 0) return;

  const auto inLowerBand = [&](const TCMXOneRecord& a, const TCMXOneRecord& b) {
    // With a band height of 1000, lower edges of 999 and 1000 give bands 0 and 1.
    return std::trunc(a.PointRect.Bottom / bandHeight) <
           std::trunc(b.PointRect.Bottom / bandHeight);
  };
  std::stable_sort(job.JobOrder.begin(), job.JobOrder.end(), inLowerBand);
  if (mode != TSortMode::OptimisedBands) return;

  TCollectorPoint pen;
  for (auto first = job.JobOrder.begin(); first != job.JobOrder.end();) {
    // The sort makes equal bands adjacent, so this finds the start of the next occupied band.
    const auto last = std::upper_bound(first, job.JobOrder.end(), *first, inLowerBand);
    pen = OptimiseBand({first, last}, pen);
    first = last;
  }
}

}  // namespace vexo
