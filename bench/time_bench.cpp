// The work behind one estimate of the cutting time.
#include <benchmark/benchmark.h>

#include "host/core/flatten_shapes.h"
#include "peak_memory.h"
#include "support/lettering.h"
#include "timeest/core/time_model.h"

namespace vexo {
namespace {

void EstimateTime(benchmark::State& state) {
  const TShapeData data = Lettering(static_cast<int>(state.range()));
  for (auto _ : state) benchmark::DoNotOptimize(RunTimeModel(BuildTimeRecords(data), {}));
  ReportPeakMemory(state);
}

// The hard case for the nesting: all paths in one group, inside an outline of as many nodes.
void FlattenOneGroup(benchmark::State& state) {
  const int pathCount = static_cast<int>(state.range());
  TOneShapeData group;
  for (const TOneShapeData& letter : Lettering(pathCount).Shape)
    group.Sbp.insert(group.Sbp.end(), letter.Sbp.begin(), letter.Sbp.end());

  TSbpData& outline = group.Sbp.emplace_back(TSbpData{.Closed = true});
  for (int i = 0; i <= pathCount; ++i) {
    const double angle = 2 * std::numbers::pi * (i % pathCount) / pathCount;
    outline.Bezier.push_back(TBezierNodeData::Corner(2e4 * std::cos(angle), 2e4 * std::sin(angle)));
  }

  TShapeData data{.Shape = {group}};
  for (auto _ : state) FlattenShapeData(data, {5, 0.001});
  ReportPeakMemory(state);
}

BENCHMARK(EstimateTime)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(FlattenOneGroup)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexo
