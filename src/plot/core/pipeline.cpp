/*
 * Runs the passes over a job in a fixed order, on a copy that the passes change in place. Both
 * roads flatten the curves, check the size, then normalise, sort and offset the paths. The
 * cutter's road also simplifies the points and reworks the placed paths before it writes them,
 * while the knife's road only links the end of one path to the start of the next. Bounds are
 * passed on in the job, so each pass depends on the measuring done before it.
 */
#include "plot/core/pipeline.h"

#include "plot/core/closed_paths.h"
#include "plot/core/flatten.h"
#include "plot/core/knife.h"
#include "plot/core/placement.h"
#include "plot/core/simplify.h"
#include "plot/core/sort.h"

namespace vexo {
namespace {

constexpr int CutRecursionLimit = 15;
// The knife's way reads only the ends of the paths, so its curves can stay coarse.
constexpr int KnifeWayRecursionLimit = 1;
constexpr int RecordLoopPercent = 30;  // the share of the progress that a loop over records has
constexpr std::size_t RecordsPerReport = 10;

void Report(const TPlotProgress& progress, int percent) {
  if (progress) progress(percent);
}

template <class TAction>
void ForEachRecord(TPlotJob& job, const TPlotProgress& progress, int startPercent,
                   const TAction& action) {
  const auto count = static_cast<double>(job.JobOrder.size());
  for (std::size_t i = 0; i < job.JobOrder.size(); ++i) {
    action(job.JobOrder[i]);
    // Reports after records 1, 11, 21 and so on; with 100 records, the 51st adds Round(15.3) = 15
    // to the start.
    if (i % RecordsPerReport != 0) continue;
    Report(progress, startPercent + Round(static_cast<double>(i + 1) * RecordLoopPercent / count));
  }
}

double QualitySquared(const TPlotJob& job) {
  const double qualityMm = job.JobParameters.CurveQualityVal();
  return qualityMm * qualityMm;
}

void FlattenAndMeasure(TPlotJob& job, int recursionLimit, const TPlotProgress& progress) {
  Report(progress, 0);
  const TFlatness flatness{recursionLimit, QualitySquared(job)};
  ForEachRecord(job, progress, 0,
                [&](TCMXOneRecord& record) { FlattenCMXRecord(record, flatness); });
  // CalcJobBounds merges the PointRects, so they must be fresh.
  CalcPointRects(job.JobOrder);
  CalcJobBounds(job);
}

// The tolerance is the quality squared, so the finer qualities lose hardly a point of a curve.
void Simplify(TPlotJob& job, const TPlotProgress& progress) {
  const double toleranceMm = QualitySquared(job);
  ForEachRecord(job, progress, RecordLoopPercent,
                [&](TCMXOneRecord& record) { SimplifyRecordPoints(record, toleranceMm); });
}

void SortAndPlace(TPlotJob& job, const TPlotProgress& progress) {
  Report(progress, 60);
  NormalizeJob(job);
  Report(progress, 65);
  // NormalizeJob moved the points but not their rectangles, which CalcJobBounds reads again below.
  CalcPointRects(job.JobOrder);
  Report(progress, 70);
  SortJob(job);
  Report(progress, 75);
  CalcJobBounds(job, TCMXRect::Around({0, 0}));
  Report(progress, 80);
  OffsetJob(job);
}

}  // namespace

std::optional<TCutterFile> MakeCutterFile(TPlotJob job, const TPlotProgress& progress) {
  FlattenAndMeasure(job, CutRecursionLimit, progress);
  // This must precede NormalizeJob, which applies the size scale: a job enlarged on purpose would
  // otherwise be measured against its unscaled selection.
  if (!PassesSizeCheck(job)) return std::nullopt;
  Simplify(job, progress);
  SortAndPlace(job, progress);
  DropTinySegments(job);
  Report(progress, 85);
  ChangeFirstPoints(job);
  Report(progress, 90);
  AddOvercut(job);
  Report(progress, 95);
  TCutterFile file = WritePltFile(job);
  Report(progress, 100);
  return file;
}

std::optional<std::vector<TKnifeTravel>> MakeKnifeWay(TPlotJob job, const TPlotProgress& progress) {
  FlattenAndMeasure(job, KnifeWayRecursionLimit, progress);
  if (!PassesSizeCheck(job)) return std::nullopt;
  SortAndPlace(job, progress);

  std::vector<TKnifeTravel> travels;
  TCollectorPoint pen;
  for (const TCMXOneRecord& record : job.JobOrder) {
    // Needs at least one point in every record.
    travels.push_back({pen, record.Point.front()});
    pen = record.Point.back();
  }
  return travels;
}

}  // namespace vexo
