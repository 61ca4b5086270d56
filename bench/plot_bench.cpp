// A long lettering job with every costly option, from the plot records to the cutter's bytes.
#include <benchmark/benchmark.h>

#include "peak_memory.h"
#include "plot/core/pipeline.h"
#include "support/lettering.h"

namespace vexo {
namespace {

// Passed as SortBlockHeight, as is NarrowBandMm; the two runs of CutLettering differ in nothing
// else but the number of letters asked for.
constexpr int SingleBandMm = 25000;
constexpr int NarrowBandMm = 160;  // five lines: few enough paths for the improving sweep

void CutLettering(benchmark::State& state, int bandHeightMm) {
  const TShapeData selection = Lettering(static_cast<int>(state.range(0)));
  // Import, parameters and transform are made once before the loop, so the measured time is that
  // of PrepareJobOrder and MakeCutterFile alone.
  const TPlotArtwork artwork = LoadPlotArtwork(selection);
  const TParameters parameters{.HPGL = {.DEV = ","},
                               .KnifeOffset = 0.25,
                               .CurveQualityCombo = TCurveQuality::Good,
                               .ChangeFirstPointCombo = TFirstPointRule::ByAngle,
                               .SortCombo = TSortMode::OptimisedBands,
                               .SortBlockHeight = bandHeightMm,
                               .CloseCurve = true,
                               .CloseCurveVal = 1,
                               .WriteLOGS = true};
  const TJobTransform transform = MakeJobTransform({}, parameters);

  std::size_t fileSize = 0;
  // The input is the same in each iteration, so the size that the last one leaves behind stands
  // for them all.
  for ([[maybe_unused]] const auto iteration : state)
    fileSize = MakeCutterFile(PrepareJobOrder(artwork, parameters, transform)).value().Bytes.size();
  state.counters["file_MB"] = static_cast<double>(fileSize) / (1024 * 1024);
  // The peak belongs to the whole process: a small run that follows a larger one still reports the
  // larger one's peak.
  ReportPeakMemory(state);
}

BENCHMARK_CAPTURE(CutLettering, SingleBand, SingleBandMm)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CutLettering, NarrowBands, NarrowBandMm)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexo
