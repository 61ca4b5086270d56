// Weeding lines and boxes for a long job, from the unflattened import on; and one preview picture.
#include <benchmark/benchmark.h>

#include "peak_memory.h"
#include "shapes/core/preview_view.h"
#include "shapes/core/weeding.h"
#include "support/lettered_shapes.h"

namespace vexo {
namespace {

// Sets all the line options before the call, as Weed hands over a state that holds only its source
// shapes.
void Lines(TWeedingState& weeding) {
  weeding.WeedGap = 5;
  weeding.WeedShorter = 0.2;
  weeding.WeedBoundBox = true;
  weeding.WeedSeparators = TWeedSeparators::Both;
  ApplyWeedingLines(weeding);
}

// So little growth that every letter keeps a box of its own.
void LetterBoxes(TWeedingState& weeding) {
  weeding.WeedBoxWidth = weeding.WeedBoxHeight = 1;
  ApplyWeedingBoxes(weeding);
}

// So much that all boxes merge into one.
void MergedBoxes(TWeedingState& weeding) {
  weeding.WeedBoxWidth = weeding.WeedBoxHeight = 10;
  ApplyWeedingBoxes(weeding);
}

// Function and grouping are template arguments, so each pair becomes a benchmark with a name of
// its own.
template <void (*Apply)(TWeedingState&), TLetterGrouping Grouping>
void Weed(benchmark::State& state) {
  TWeedingState weeding;
  for (auto _ : state) {
    // Apply changes the state, so each iteration needs a fresh import. Building it, and freeing
    // the result of the iteration before, happens while the clock stands still.
    state.PauseTiming();
    weeding = {};
    weeding.WeedSource = LetteredShapes(static_cast<int>(state.range()), Grouping);
    state.ResumeTiming();
    Apply(weeding);
  }
  ReportPeakMemory(state);
}

void PreviewChains(benchmark::State& state) {
  TVexoPreviewView view;
  view.SetPictureSize(765, 405);
  AppendPreviewShapes(view.Shapes,
                      LetteredShapes(static_cast<int>(state.range()), TLetterGrouping::OneGroup));
  view.ReCalculateConst();
  // One buffer serves all paths, in place of a new vector for each.
  std::vector<TPreviewPixel> chain;
  for (auto _ : state) {
    const TVexoPreviewTransform transform = view.Transform();
    // Only the first shape is walked, hence the import as one group; front() needs at least one
    // shape to be there.
    for (const TVexoPreviewPath& path : view.Shapes.front().Path)
      if (transform.Shows(path)) transform.PixelChain(path, chain);
  }
}

// Gives each benchmark the same two sizes, a factor of ten apart, to show how the time grows with
// the job.
void Sizes(benchmark::internal::Benchmark* run) {
  run->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
}

using enum TLetterGrouping;
BENCHMARK(Weed<Lines, OneGroup>)->Apply(Sizes);
BENCHMARK(Weed<Lines, SeparateItems>)->Apply(Sizes);
BENCHMARK(Weed<LetterBoxes, OneGroup>)->Apply(Sizes);
BENCHMARK(Weed<LetterBoxes, SeparateItems>)->Apply(Sizes);
BENCHMARK(Weed<MergedBoxes, OneGroup>)->Apply(Sizes);
BENCHMARK(Weed<MergedBoxes, SeparateItems>)->Apply(Sizes);
BENCHMARK(PreviewChains)->Apply(Sizes);

}  // namespace
}  // namespace vexo
